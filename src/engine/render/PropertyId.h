#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Thalor::Engine {

/// Names a shader property, such as "_Color". Made from the name wherever one is expected.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) { Absorb(name); }
    constexpr PropertyId(const char* name) { Absorb(name); }
    PropertyId(const std::string& name) { Absorb(name); }

    /// The property that holds this texture property's scale (xy) and offset (zw).
    constexpr PropertyId ScaleOffset() const
    {
        PropertyId id = *this;
        id.Absorb("_ST");
        return id;
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    constexpr void Absorb(std::string_view text)
    {
        for (const char letter : text)
            m_Hash = (m_Hash ^ static_cast<unsigned char>(letter)) * FnvPrime;
    }

    static constexpr uint64_t FnvPrime = 0x100000001b3;
    uint64_t m_Hash = 0xcbf29ce484222325;
};

}  // namespace Thalor::Engine
