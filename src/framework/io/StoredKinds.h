#pragma once

#include "engine/core/Bytes.h"
#include "framework/io/Composites.h"
#include "framework/io/IStreamable.h"
#include "framework/io/ValueText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kinds of value that the four streams know, beside Primitive (ValueText.h) and Composite (Composites.h).

namespace Thalor::Framework::IO {

/// Stored as a 32-bit integer, whatever its base.
template <class T>
concept Enumeration = std::is_enum_v<T>;

/// A text. Only the binary form tells "none" from the empty text.
template <class T>
concept StoredText = std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

/// A record that may be absent: a std::shared_ptr, std::unique_ptr or std::optional of it.
template <class T>
concept NullableRecord = !std::derived_from<T, IStreamable> && requires(T slot)
{
    {
        *slot
        } -> std::convertible_to<const IStreamable&>;
    slot.reset();
};

/// A nested record, held by value or nullable.
template <class T>
concept RecordSlot = std::derived_from<T, IStreamable> || NullableRecord<T>;

template <class T>
concept StoredList = std::same_as<T, std::vector<typename T::value_type>>;

/// A list of nested records.
template <class T>
concept RecordList = StoredList<T> && RecordSlot<typename T::value_type>;

/// The record in a slot; null when it is absent.
template <class Slot>
requires RecordSlot<std::remove_const_t<Slot>>
auto* RecordIn(Slot& slot)
{
    if constexpr (NullableRecord<std::remove_const_t<Slot>>)
        return slot ? &*slot : nullptr;
    else
        return &slot;
}

/// The factory that readers use when given none: the record's static `CreateBlank()` if it has one, else its default
/// constructor.
template <RecordSlot Slot>
Slot CreateBlankRecord()
{
    if constexpr (requires {
                      {
                          Slot::CreateBlank()
                          } -> std::same_as<Slot>;
                  }) {
        return Slot::CreateBlank();
    } else if constexpr (!NullableRecord<Slot>) {
        return Slot();
    } else if constexpr (requires { typename Slot::element_type; }) {
        return std::make_unique<typename Slot::element_type>();
    } else {
        return CreateBlankRecord<typename Slot::value_type>();
    }
}

/// The value of a slot that nothing was stored for: zero in every part, or an absent record.
template <class T>
T ZeroValue()
{
    T value{};
    if constexpr (Composite<T>)
        VisitParts(value, []<class Part>(std::string_view, Part& part) { part = Part(); });
    return value;
}

/// The value that a reader starts from.
template <class T, class... Factory>
T BlankValue([[maybe_unused]] const Factory&... factory)
{
    if constexpr (RecordSlot<T> && sizeof...(Factory) == 1)
        return (factory(), ...);
    else if constexpr (RecordSlot<T>)
        return CreateBlankRecord<T>();
    else if constexpr (std::same_as<T, Ray>)
        return {Vector3(0), Axis::Forward};
    else
        return ZeroValue<T>();
}

}  // namespace Thalor::Framework::IO
