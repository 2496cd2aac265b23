#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Thalor::Framework {

/// The app markets. Their numbers are those of the feeds and of the kept copies.
enum class MarketType : int32_t {
    Global = 0,
    Bazaar = 1,
    Myket = 2,
    IranApps = 3,
    Cando = 4,
    Jhoobin = 5,
    GooglePlay = 6,
    Amazon = 7,
};

inline constexpr std::array<std::string_view, 8> MarketNames{"Global", "Bazaar",  "Myket",      "IranApps",
                                                             "Cando",  "Jhoobin", "GooglePlay", "Amazon"};

/// The market's row in a table of all of them, such as MarketNames; that of Global for an unknown value.
constexpr size_t RowOf(MarketType market)
{
    return size_t(market) < MarketNames.size() ? size_t(market) : 0;
}

/// The enumerator's name; "Global" for an unknown value.
constexpr std::string_view ToString(MarketType market)
{
    return MarketNames[RowOf(market)];
}

}  // namespace Thalor::Framework
