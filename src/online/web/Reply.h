#pragma once

#include "framework/core/Reply.h"

namespace Thalor::Web {

using Framework::Reply, Framework::ReplyTo;

/// The form with its closing field "hash": the MD5 of the values that the service checks, followed by its salt.
HttpForm Signed(HttpForm form, std::string_view checkedValues, std::string_view salt);

}  // namespace Thalor::Web
