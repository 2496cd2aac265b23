#pragma once

#include "engine/net/Http.h"

namespace Thalor::Framework::IO {
class IProfile;
}

/// What the clients of the account service share.
namespace Thalor::ServerControl::Account {

/// Null when there is none. Ask again after every wait: it may have been replaced.
std::shared_ptr<Framework::IO::IProfile> ActiveProfile();
/// Empty also without a profile.
std::string ActiveUserId();

/// The form closed with the account service's hash of `checkedValues`.
HttpForm Signed(HttpForm form, std::string_view checkedValues);

}  // namespace Thalor::ServerControl::Account
