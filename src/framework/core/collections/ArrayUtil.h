#pragma once

#include "engine/core/Random.h"
#include "framework/core/collections/QuickSort.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lists addressed by `int` index, where -1 means "not found", and the "|"-separated form of a list of texts.
namespace Thalor::Framework::ArrayUtil {

using Framework::QuickSort;

template <class T, class Predicate>
int FindIndex(const std::vector<T>& array, Predicate match)
{
    const auto found = std::ranges::find_if(array, match);
    return found != array.end() ? static_cast<int>(found - array.begin()) : -1;
}

/// The element type's empty value when nothing matches.
template <class T, class Predicate>
T Find(const std::vector<T>& array, Predicate match)
{
    const int index = FindIndex(array, match);
    return index >= 0 ? array[index] : T{};
}

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& array, Predicate match)
{
    std::vector<T> matches;
    std::ranges::copy_if(array, std::back_inserter(matches), match);
    return matches;
}

template <class T, class Item>
int IndexOf(const std::vector<T>& array, const Item& value)
{
    return FindIndex(array, [&](const T& element) { return element == value; });
}

template <class T, class Item>
int LastIndexOf(const std::vector<T>& array, const Item& value)
{
    return static_cast<int>(array.rend() - std::find(array.rbegin(), array.rend(), value)) - 1;
}

template <class T, class Item>
bool Contains(const std::vector<T>& array, const Item& item)
{
    return IndexOf(array, item) >= 0;
}

template <class T>
bool ArrayEquals(const std::vector<T>& lhs, const std::vector<T>& rhs)
{
    return lhs == rhs;
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* array)
{
    return !array || array->empty();
}

template <class T>
void Add(std::vector<T>& array, std::type_identity_t<T> item)
{
    array.push_back(std::move(item));
}

template <class T>
void AddRange(std::vector<T>& array, std::type_identity_t<std::vector<T>> items)
{
    std::ranges::move(items, std::back_inserter(array));
}

/// `index` may be the length.
template <class T>
void Insert(std::vector<T>& array, int index, std::type_identity_t<T> item)
{
    if (index < 0 || index > std::ssize(array)) {
        throw std::out_of_range("index is out of range");
    }
    array.insert(array.begin() + index, std::move(item));
}

template <class T>
void RemoveAt(std::vector<T>& array, int index)
{
    if (index < 0 || index >= std::ssize(array)) {
        throw std::out_of_range("index is out of range");
    }
    array.erase(array.begin() + index);
}

/// Removes the first equal element; false when there is none.
template <class T, class Item>
bool Remove(std::vector<T>& array, const Item& item)
{
    const int index = IndexOf(array, item);
    if (index >= 0) {
        RemoveAt(array, index);
    }
    return index >= 0;
}

template <class T>
void Clear(std::vector<T>& array)
{
    array.clear();
}

template <class T>
void Shuffle(std::vector<T>& array)
{
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) {
        std::iter_swap(array.begin() + i, array.begin() + Random::Range(0, i + 1));
    }
}

template <class T>
void Reverse(std::vector<T>& array)
{
    std::ranges::reverse(array);
}

/// The text with its characters, not its bytes, in reverse order.
std::string Reverse(std::string_view text);

/// Joins with "|", which is not escaped.
std::string Serialize(std::span<const std::string> strings);
/// Splits at every "|" and keeps empty parts. The empty text gives no parts.
std::vector<std::string> Deserialize(std::string_view text);

}  // namespace Thalor::Framework::ArrayUtil
