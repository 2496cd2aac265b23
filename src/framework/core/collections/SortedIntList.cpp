/*
 * Keeps distinct integers ascending in the first m_Size slots of a vector whose length is the
 * capacity. Look-ups and insertions share a binary search over those slots, and changes shift the
 * tail by one, so no gap or disorder ever arises. Slots past m_Size hold 0.
 */
#include "framework/core/collections/SortedIntList.h"

#include <algorithm>
#include <stdexcept>

namespace Thalor::Framework {
namespace {

constexpr int FirstCapacity = 4;
constexpr double TrimThreshold = 0.9;

}  // namespace

bool SortedIntList::SortedListEnumerator::Advance()
{
    const bool hasNext = m_Index < m_SortedList->Count();
    m_CurrentValue = hasNext ? (*m_SortedList)[m_Index] : 0;
    // The end parks the index one past the count: after a walk over 3 values it is 4, so one value
    // added later does not resume the walk.
    m_Index = hasNext ? m_Index + 1 : m_SortedList->Count() + 1;
    return hasNext;
}

SortedIntList::SortedIntList(int capacity)
{
    if (capacity < 0) {
        throw std::out_of_range("argument out of range, non negative number required");
    }
    m_Values.resize(capacity);
}

void SortedIntList::Add(int value)
{
    // Serves as both duplicate test and insertion point. It is an offset, since growing the vector
    // would invalidate an iterator.
    const auto index = std::lower_bound(begin(), end(), value) - begin();
    if (index < m_Size && m_Values[index] == value) {
        throw std::invalid_argument("adding duplicate");
    }
    EnsureCapacity(m_Size + 1);
    ++m_Size;
    // Adding 7 to 2, 5, 9 gives index 2: the 9 moves to slot 3 and the 7 takes its place.
    std::shift_right(m_Values.begin() + index, m_Values.begin() + m_Size, 1);
    m_Values[index] = value;
}

bool SortedIntList::Remove(int value)
{
    const int index = IndexOf(value);
    if (index >= 0) {
        RemoveAt(index);
    }
    return index >= 0;
}

void SortedIntList::RemoveAt(int index)
{
    CheckIndex(index);
    std::shift_left(m_Values.begin() + index, m_Values.begin() + m_Size, 1);
    m_Values[--m_Size] = 0;
}

void SortedIntList::Clear()
{
    std::fill_n(m_Values.begin(), m_Size, 0);
    m_Size = 0;
}

int SortedIntList::IndexOf(int value) const
{
    const int* found = std::lower_bound(begin(), end(), value);
    return found != end() && *found == value ? static_cast<int>(found - begin()) : -1;
}

int SortedIntList::GetByIndex(int index) const
{
    CheckIndex(index);
    return m_Values[index];
}

void SortedIntList::SetCapacity(int capacity)
{
    if (capacity < m_Size) {
        throw std::out_of_range("capacity can not be smaller that count");
    }
    m_Values.resize(capacity);
    m_Values.shrink_to_fit();
}

void SortedIntList::TrimExcess()
{
    // The product is cut to a whole number: a capacity of 10 gives 9, so 8 values trim and 9 do
    // not.
    if (m_Size < static_cast<int>(Capacity() * TrimThreshold)) {
        SetCapacity(m_Size);
    }
}

void SortedIntList::CopyTo(std::span<int> array, int arrayIndex) const
{
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < m_Size) {
        throw std::out_of_range("The values do not fit into the array");
    }
    std::copy(begin(), end(), array.begin() + arrayIndex);
}

void SortedIntList::EnsureCapacity(int minimum)
{
    if (Capacity() < minimum) {
        // Doubling from 4 keeps repeated insertions cheap, while a larger request is met exactly:
        // 10 values into an empty list make a capacity of 10.
        SetCapacity(std::max(Capacity() == 0 ? FirstCapacity : Capacity() * 2, minimum));
    }
}

void SortedIntList::CheckIndex(int index) const
{
    if (index < 0 || index >= m_Size) {
        throw std::out_of_range("index is out of range");
    }
}

}  // namespace Thalor::Framework
