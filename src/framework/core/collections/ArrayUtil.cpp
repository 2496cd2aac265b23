/*
 * Reverses text and converts lists to and from one joined string.
 */
#include "framework/core/collections/ArrayUtil.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace Thalor::Framework::ArrayUtil {
namespace {

constexpr std::string_view Separator = "|";

}  // namespace

std::string Reverse(std::string_view text)
{
    // Decoding first keeps the bytes of a multi-byte character together.
    std::u32string codes = Utf8::Decode(text);
    std::ranges::reverse(codes);
    return Utf8::Encode(codes);
}

std::string Serialize(std::span<const std::string> strings)
{
    return Strings::Join(strings, Separator);
}

std::vector<std::string> Deserialize(std::string_view text)
{
    // A list holding one empty text is stored as empty text and comes back with no parts.
    return text.empty() ? std::vector<std::string>() : Strings::Split(text, Separator.front());
}

}  // namespace Thalor::Framework::ArrayUtil
