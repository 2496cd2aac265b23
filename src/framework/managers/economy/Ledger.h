#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Thalor::Framework::Managers {

/// Amounts by key, kept as the snapshot's own records in the order in which their keys first appeared.
/// A key without a record reads as 0.
template <class Data, auto KeyField, auto AmountField>
class Ledger {
public:
    using Key = std::remove_cvref_t<decltype(Data().*KeyField)>;
    using Amount = std::remove_cvref_t<decltype(Data().*AmountField)>;
    using Snapshot = std::vector<std::optional<Data>>;

    bool Has(Key key) const { return m_Positions.contains(key); }

    Amount Get(Key key) const
    {
        const auto found = m_Positions.find(key);
        return found == m_Positions.end() ? 0 : m_Records[found->second].*AmountField;
    }

    void Set(Key key, Amount amount)
    {
        const auto [position, isNew] = m_Positions.try_emplace(key, m_Records.size());
        if (isNew)
            m_Records.emplace_back().*KeyField = key;
        m_Records[position->second].*AmountField = amount;
    }

    /// Each key ends with the larger of its two amounts, and none with a negative one.
    void Merge(const Snapshot& records)
    {
        for (const std::optional<Data>& record : records) {
            if (record)
                Set((*record).*KeyField, std::max(Get((*record).*KeyField), (*record).*AmountField));
        }
    }

    Snapshot ToSnapshot() const { return {m_Records.begin(), m_Records.end()}; }

private:
    std::vector<Data> m_Records;
    std::unordered_map<Key, size_t> m_Positions;
};

}  // namespace Thalor::Framework::Managers
