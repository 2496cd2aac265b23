#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Thalor::Engine {

/// The 32-bit hash of the name of a parameter or a state. A name converts to it by itself; keep the id of one that is
/// used every frame.
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name)
    {
        // FNV-1a.
        m_Hash = 2166136261u;
        for (const char letter : name)
            m_Hash = (m_Hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

    constexpr auto operator<=>(const AnimationId&) const = default;

private:
    std::uint32_t m_Hash = 0;
};

}  // namespace Thalor::Engine
