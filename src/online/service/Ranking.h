#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace Ovrel::Service {

/// The caller's rows of a table. They are shared: ranking writes each one's place.
template <class Item>
using Table = std::vector<std::shared_ptr<Item>>;

/// Rows that fare alike, best first.
template <class Item>
class Group {
public:
    using Row = std::shared_ptr<Item>;

    size_t Count() const { return m_Rows.size(); }
    bool IsReadOnly() const { return false; }
    void Add(Row row) { m_Rows.push_back(std::move(row)); }
    void Clear() { m_Rows.clear(); }
    bool Contains(const Row& row) const { return std::ranges::find(m_Rows, row) != m_Rows.end(); }

    void CopyTo(std::span<Row> array, size_t index) const
    {
        if (index > array.size() || Count() > array.size() - index)
            throw std::out_of_range("The group does not fit in the array.");
        std::ranges::copy(m_Rows, array.subspan(index).begin());
    }

    bool Remove(const Row& row)
    {
        const auto found = std::ranges::find(m_Rows, row);
        if (found == m_Rows.end())
            return false;
        m_Rows.erase(found);
        return true;
    }

    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }
    const Row& operator[](size_t index) const { return m_Rows.at(index); }

private:
    Table<Item> m_Rows;
};

/// Sorts the table and numbers its rows from 1.
template <class Item, class IsBetter>
void Rank(Table<Item>& table, IsBetter isBetter)
{
    std::ranges::sort(table, [&](const auto& a, const auto& b) { return isBetter(*a, *b); });
    int place = 0;
    for (const auto& row : table)
        row->SetOrder(++place);
}

/// In single precision at each step, as on the server, where 30 percent of 40 is just under 12.
inline float PercentOf(int percent, int count)
{
    return float(percent) * 0.01f * float(count);
}

}  // namespace Ovrel::Service
