#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace Thalor {

/// Sums up the course of a run in 64 bits, so that two runs of one seed can be told apart at a glance. FNV-1a.
class StateHash {
public:
    void Add(const void* bytes, size_t count)
    {
        for (const uint8_t byte : std::span(static_cast<const uint8_t*>(bytes), count))
            m_Value = (m_Value ^ byte) * Prime;
    }
    /// A number or a vector: anything whose bytes are all that it holds.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_same_v<T, Vector3>
    void Add(const T& value) { Add(&value, sizeof value); }

    std::string ToString() const { return fmt::format("{:016x}", m_Value); }

private:
    static constexpr uint64_t Prime = 0x100000001B3;
    uint64_t m_Value = 0xCBF29CE484222325;
};

}  // namespace Thalor
