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

/// Far longer than any id of the service: their display form expects a decimal number, and even a UUID or a Base64 key
/// is shorter.
inline constexpr size_t MaxUserIdLength = 128;

/// Whether the service could have given this id: 1 to MaxUserIdLength printable ASCII characters, with no space and no
/// "|", which separates the values of a reply. The profile stores and enciphers it with every save.
bool IsPlausibleUserId(std::string_view userId);
/// IsPlausibleUserId, with a warning that names what came and what is kept.
bool AcceptUserId(std::string_view userId, std::string_view kept);

/// The form closed with the account service's hash of `checkedValues`.
HttpForm Signed(HttpForm form, std::string_view checkedValues);

}  // namespace Thalor::ServerControl::Account
