/*
 * Defines a price as a number of units of one currency, compared and hashed by both fields and
 * stored as a record.
 */
#pragma once

#include "framework/io/Record.h"

namespace Thalor::Framework::Managers {

// The values also index Database's table of 20 caps, whose `at` throws for anything outside 0 to
// 19, so a new currency must stay within that range.
enum class CurrencyType : int32_t {
    Coin = 0,
    Diamond = 1,
    Star = 2,
    Cash = 3,
    Gold = 4,
    Silver = 5,
    RedElixir = 6,
    GreenElixir = 7,
    BlueElixir = 8,
    Energy = 9,
    Free = 10,
};

/// An amount of one currency.
class Price final : public IO::Record {
public:
    int32_t Count = 0;
    CurrencyType Currency = CurrencyType::Coin;

    Price() = default;
    Price(int32_t count, CurrencyType currency) : Count(count), Currency(currency) {}

    static Price CreatePrice() { return {}; }

    bool operator==(const Price& other) const { return Count == other.Count && Currency == other.Currency; }
    size_t GetHashCode() const;

private:
    void ListFields(IO::FieldList& fields) override;
};

}  // namespace Thalor::Framework::Managers
