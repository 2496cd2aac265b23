/*
 * Turns a duration into a gem price by finding the two anchors around it and following the line
 * between them.
 */
#include "framework/modules/GemFormula.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr float Minute = 60;
constexpr float Hour = 60 * Minute;
constexpr float Day = 24 * Hour;
constexpr float Week = 7 * Day;
constexpr float Month = 30 * Day;

struct Anchor {
    float Seconds;
    int Gems;
};

// With the default prices, 90 seconds lies between 60 for 1 gem and 3600 for 20: 30 * 19 / 3540 is
// about 0.16, which rounds up to 1 and makes 2 gems.
int GemsBetween(Anchor from, Anchor to, float seconds)
{
    const float gemsPerSecond = float(to.Gems - from.Gems) / (to.Seconds - from.Seconds);
    return Math::TruncateToInt(double(from.Gems) + std::ceil((seconds - from.Seconds) * gemsPerSecond));
}

}  // namespace

int GemFormula::GetGem(float seconds) const
{
    if (seconds <= 0)
        return 0;
    // The first minute has a flat price, so even one second costs OneMinite.
    if (seconds <= Minute)
        return OneMinite;
    if (seconds <= Hour)
        return GemsBetween({Minute, OneMinite}, {Hour, OneHour}, seconds);
    if (seconds <= Day)
        return GemsBetween({Hour, OneHour}, {Day, OneDay}, seconds);
    if (seconds <= Week)
        return GemsBetween({Day, OneDay}, {Week, OneWeek}, seconds);
    return GemsBetween({Week, OneWeek}, {Month, OneMonth}, seconds);
}

}  // namespace Thalor::Framework::Modules
