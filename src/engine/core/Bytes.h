/*
 * Converts between text and raw bytes: AsBytes and AsText give views that last only as long as the
 * memory they look at, while ToBytes makes an owning copy.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Thalor::Engine {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

}  // namespace Thalor::Engine
