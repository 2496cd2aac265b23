#pragma once

#include "framework/io/StoredKinds.h"

#include <utility>

namespace Thalor::Framework::IO {

enum class MarkDirty : uint8_t { OnChange, OnEveryWrite };

/// A field of a SavableRecord that notices being written. It reads and assigns like a T; use `*field` or `field->`
/// where C++ does not convert by itself. Assigning a list counts as a change whatever the list holds.
template <class T, MarkDirty When = MarkDirty::OnChange>
class Tracked {
public:
    Tracked() = default;
    Tracked(T initial) : m_Value(std::move(initial)) {}
    Tracked(const Tracked&) = default;
    Tracked(Tracked&&) = default;

    Tracked& operator=(T value)
    {
        m_IsDirty = m_IsDirty || CountsAsChange(value);
        m_Value = std::move(value);
        return *this;
    }
    Tracked& operator=(const Tracked& other) { return *this = other.m_Value; }
    Tracked& operator+=(const T& amount) { return *this = static_cast<T>(m_Value + amount); }
    Tracked& operator-=(const T& amount) { return *this = static_cast<T>(m_Value - amount); }
    Tracked& operator++() { return *this += 1; }

    operator const T&() const { return m_Value; }
    const T& operator*() const { return m_Value; }
    const T* operator->() const { return &m_Value; }

    // Numbers and enumerations compare through the conversion.
    bool operator==(const T& other) const requires std::is_class_v<T> { return m_Value == other; }
    bool operator==(const Tracked& other) const requires std::is_class_v<T> { return m_Value == other.m_Value; }

    /// The value, to be changed in place: `Ids.Edit().push_back(id)`. Counts as a change.
    T& Edit()
    {
        m_IsDirty = true;
        return m_Value;
    }

    /// The value, for a change that does not count as one, such as loading.
    T& Untracked() { return m_Value; }

    bool IsDirty() const { return m_IsDirty; }
    void ClearDirty() { m_IsDirty = false; }

private:
    bool CountsAsChange([[maybe_unused]] const T& value) const
    {
        if constexpr (When == MarkDirty::OnEveryWrite || StoredList<T>)
            return true;
        else if constexpr (std::equality_comparable<T>)
            return !(m_Value == value);
        else
            return true;
    }

    T m_Value{};
    bool m_IsDirty = false;
};

}  // namespace Thalor::Framework::IO
