/*
 * Numbers leagues and divisions from the bottom up without gaps. LeagueDesc and DivisionDesc use
 * the number as a table index and move by adding or subtracting one, so a new value needs its row
 * at the same place.
 */
#pragma once

#include <cstdint>

namespace Ovrel::Service {

/// Higher is better.
enum class LeagueId : uint8_t {
    None = 0,
    Rookie3 = 1,
    Rookie2 = 2,
    Rookie1 = 3,
    Bronze3 = 4,
    Bronze2 = 5,
    Bronze1 = 6,
    Silver3 = 7,
    Silver2 = 8,
    Silver1 = 9,
    Gold3 = 10,
    Gold2 = 11,
    Gold1 = 12,
    Elite3 = 13,
    Elite2 = 14,
    Elite1 = 15,
    Master3 = 16,
    Master2 = 17,
    Master1 = 18,
    Champion = 19
};

/// Higher is better: Division1 is the top.
enum class DivisionId : uint8_t {
    None = 0,
    Division8 = 1,
    Division7 = 2,
    Division6 = 3,
    Division5 = 4,
    Division4 = 5,
    Division3 = 6,
    Division2 = 7,
    Division1 = 8
};

struct LeagueTime {
    LeagueId Id{};
    int64_t EndTime = 0;
};

struct DivisionTime {
    DivisionId Id{};
    int64_t EndTime = 0;
};

}  // namespace Ovrel::Service
