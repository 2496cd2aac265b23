#pragma once

#include <string_view>

namespace Thalor::Framework::Text {

/// Whether the text is dotted words, an at sign, and a domain name or an IPv4 address. Takes linear time.
bool IsEmailAddress(std::string_view text);

}  // namespace Thalor::Framework::Text
