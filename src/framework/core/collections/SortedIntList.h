#pragma once

#include <ranges>
#include <span>
#include <vector>

namespace Thalor::Framework {

/// Distinct integers in ascending order, found by binary search.
class SortedIntList {
public:
    /// Reads the live list by position, so values may be added or removed during a walk.
    class SortedListEnumerator {
    public:
        explicit SortedListEnumerator(const SortedIntList& list) : m_SortedList(&list) {}

        /// Steps to the next value; false at the end.
        bool Advance();
        /// 0 before the first step and after the end.
        int Current() const { return m_CurrentValue; }
        void Reset() { m_CurrentValue = m_Index = 0; }
        /// Starts the walk over; unlike Reset it keeps the last value.
        void Dispose() { m_Index = 0; }

    private:
        const SortedIntList* m_SortedList;
        int m_CurrentValue = 0;
        int m_Index = 0;
    };

    SortedIntList() = default;
    explicit SortedIntList(int capacity);

    /// Throws when the value is there already.
    void Add(int value);
    /// The values before a duplicate stay added. An array makes room for all of its values first.
    template <std::ranges::input_range Values>
    void AddRange(const Values& values)
    {
        if constexpr (std::ranges::contiguous_range<Values> && std::ranges::sized_range<Values>) {
            EnsureCapacity(m_Size + static_cast<int>(std::ranges::size(values)));
        }
        for (const int value : values) {
            Add(value);
        }
    }

    bool Remove(int value);
    void RemoveAt(int index);
    /// Keeps the capacity.
    void Clear();

    bool Contains(int value) const { return IndexOf(value) >= 0; }
    /// -1 when the value is absent.
    int IndexOf(int value) const;
    int GetByIndex(int index) const;
    int operator[](int index) const { return GetByIndex(index); }

    int Count() const { return m_Size; }
    int Capacity() const { return static_cast<int>(m_Values.size()); }
    void SetCapacity(int capacity);
    /// Gives the spare room back when more than a tenth is unused.
    void TrimExcess();

    void CopyTo(std::span<int> array, int arrayIndex) const;
    std::vector<int> ToArray() const { return {begin(), end()}; }

    SortedListEnumerator GetEnumerator() const { return SortedListEnumerator(*this); }
    const int* begin() const { return m_Values.data(); }
    const int* end() const { return m_Values.data() + m_Size; }

    static constexpr bool IsFixedSize() { return false; }
    static constexpr bool IsReadOnly() { return false; }

private:
    void EnsureCapacity(int minimum);
    void CheckIndex(int index) const;

    std::vector<int> m_Values;  ///< Its length is the capacity.
    int m_Size = 0;
};

}  // namespace Thalor::Framework
