#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Thalor::Framework {
namespace Detail {

/// Partitions [left, right] around its first element, whose slot serves as a moving hole. Returns the pivot's place.
template <class Iterator, class Compare>
Iterator Partition(Iterator left, Iterator right, Compare& compare)
{
    auto pivot = std::move(*left);
    while (left < right) {
        while (left < right && compare(*right, pivot) > 0) {
            --right;
        }
        if (left < right) {
            *left++ = std::move(*right);
        }
        while (left < right && compare(*left, pivot) < 0) {
            ++left;
        }
        if (left < right) {
            *right-- = std::move(*left);
        }
    }
    *left = std::move(pivot);
    return left;
}

/// Recurses into the shorter side only, so that sorted input cannot exhaust the stack.
template <class Iterator, class Compare>
void SortRange(Iterator first, Iterator last, Compare& compare)
{
    while (last - first > 1) {
        const Iterator pivot = Partition(first, last - 1, compare);
        if (pivot - first < last - pivot) {
            SortRange(first, pivot, compare);
            first = pivot + 1;
        } else {
            SortRange(pivot + 1, last, compare);
            last = pivot;
        }
    }
}

/// Whether every element comes before the next one without a tie or, `reversed`, after it.
template <class Iterator, class Compare>
bool IsStrictlyInOrder(Iterator first, Iterator last, Compare& compare, bool reversed)
{
    for (Iterator next = first; first != last && ++next != last; first = next) {
        const auto order = compare(*first, *next);
        if (reversed ? order <= 0 : order >= 0) {
            return false;
        }
    }
    return true;
}

/// Whether no element comes after the next one.
template <class Iterator, class Compare>
bool IsInOrder(Iterator first, Iterator last, Compare& compare)
{
    for (Iterator next = first; first != last && ++next != last; first = next) {
        if (compare(*first, *next) > 0) {
            return false;
        }
    }
    return true;
}

/// Sorts a list in order as SortRange does, one run of ties at a time. On such a list a partition around the first
/// element moves nothing but that element's ties, so SortRange leaves every other element where it is and each run
/// of ties as it leaves those ties alone, which it partitions about their middle. Its scans from the end over all the
/// larger elements, once for each tie, would take quadratic time.
template <class Iterator, class Compare>
void SortRunsOfTies(Iterator first, Iterator last, Compare& compare)
{
    while (first != last) {
        Iterator end = std::next(first);
        while (end != last && compare(*first, *end) == 0) {
            ++end;
        }
        SortRange(first, end, compare);
        first = end;
    }
}

}  // namespace Detail

/// Sorts in place with a three-way comparer: `compare(x, y)` is below, equal to or above 0. Not stable, but unlike
/// `std::sort` it leaves ties in the same order with every standard library.
template <std::ranges::random_access_range Array, class Compare>
void QuickSort(Array&& array, Compare compare)
{
    using Element = std::ranges::range_reference_t<Array>;
    static_assert(!std::is_same_v<std::invoke_result_t<Compare&, Element, Element>, bool>,
                  "The comparer must be three-way");
    if constexpr (requires { compare.target_type(); } || std::is_pointer_v<Compare>) {
        if (!compare) {
            throw std::invalid_argument("Comparer is null");
        }
    }
    const auto first = std::ranges::begin(array);
    const auto last = std::ranges::end(array);
    // Partitions around their first element would take quadratic time over a list in order, or in reverse order
    // without a tie, which has but one sorted order.
    if (Detail::IsInOrder(first, last, compare)) {
        return Detail::SortRunsOfTies(first, last, compare);
    }
    if (Detail::IsStrictlyInOrder(first, last, compare, true)) {
        return std::reverse(first, last);
    }
    Detail::SortRange(first, last, compare);
}

}  // namespace Thalor::Framework
