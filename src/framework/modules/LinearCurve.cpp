/*
 * Turns levels into summed values, and values back into levels, by walking a table of ranges.
 * FindStretch stops at the first range that reaches the level or value and hands back the sums up
 * to it; the caller then does the remaining linear step. Because the first match wins, the ranges
 * must be in rising order.
 */
#include "framework/modules/LinearCurve.h"

namespace Thalor::Framework::Modules {
namespace {

/// One range with what precedes it summed up in `Sum` precision, or the endless stretch after the last range.
template <class Sum>
struct Stretch {
    int FromLevel = 0;
    int ToLevel = 0;
    Sum FromValue = 0;
    Sum ToValue = 0;
    float PreviousMultiplier = 0;
    float Multiplier = 0;
    bool IsPastTable = false;

    /// A last multiplier of 0 or less ends the progression at the last range.
    bool IsDeadEnd() const { return IsPastTable && !(Multiplier > 0); }

    float LerpedMultiplier(float offset, float length) const
    {
        // Past the table both ends coincide, so length is 0 and there is nothing to interpolate
        // across.
        if (IsPastTable)
            return Multiplier;
        // Level 249 in the second default range gives 5 + (8 - 5) * 50 / 100 = 6.5. The first
        // range rises from 0, so the lower bound of 1 holds there up to level 39.
        return std::max(1.0f, PreviousMultiplier + (Multiplier - PreviousMultiplier) * offset / length);
    }
};

/// The first range that `reaches`. Each range's span is formed in `Span` precision.
template <class Sum, class Span = Sum, class Test>
Stretch<Sum> FindStretch(const LinearCurve& curve, Test reaches)
{
    if (curve.Levels.empty())
        throw std::out_of_range("The curve has no level ranges");

    Stretch<Sum> stretch{.FromValue = curve.StartValue};
    for (const LinearCurve::LevelRange& range : curve.Levels) {
        stretch.ToLevel = range.Level;
        stretch.Multiplier = range.Multiplier;
        // The default ranges end at 199 * 5 = 995, 995 + 100 * 8 = 1795 and 1795 + 100 * 15 =
        // 3295.
        stretch.ToValue = stretch.FromValue + Span(range.Multiplier) * Span(range.Level - stretch.FromLevel);
        if (reaches(stretch))
            return stretch;
        stretch.FromLevel = stretch.ToLevel;
        stretch.FromValue = stretch.ToValue;
        stretch.PreviousMultiplier = stretch.Multiplier;
    }
    // The From fields now hold the end of the last range and Multiplier is still the last one, so
    // callers can extrapolate from here.
    stretch.IsPastTable = true;
    return stretch;
}

template <class Sum>
Stretch<Sum> AtLevel(const LinearCurve& curve, double level)
{
    return FindStretch<Sum>(curve, [level](const Stretch<Sum>& stretch) { return level <= stretch.ToLevel; });
}

template <class Sum>
Stretch<Sum> AtValue(const LinearCurve& curve, Sum value)
{
    // The product is formed in float even when the sum is double, unlike in AtLevel. Changing this
    // could move thresholds by a rounding step.
    return FindStretch<Sum, float>(curve, [value](const Stretch<Sum>& stretch) { return value <= stretch.ToValue; });
}

/// The units that come before the count-th.
template <class T>
T UnitsBefore(T count)
{
    // A count of 6 gives 5; counts below 1 give 0. So does NaN, because std::max keeps its first
    // argument when the comparison fails.
    return std::max(T(0), count - 1);
}

int64_t TruncateToLong(double value)
{
    // Casting a double beyond the range of int64_t is undefined, hence the clamp. Stopping at 2^62
    // also leaves room for the level that the caller adds.
    constexpr double limit = 0x1p62;
    return std::isnan(value) ? 0 : int64_t(std::clamp(value, -limit, limit));
}

}  // namespace

void LinearCurve::Validate()
{
    for (LevelRange& range : Levels)
        range.Level = std::max(range.Level, 1);
}

float LinearCurve::Evaluate(int level) const
{
    if (level <= 0)
        return 0;
    // Level 250 lies in the second default range: 995 + 8 * (250 - 199) = 1403.
    const auto stretch = AtLevel<float>(*this, level);
    return stretch.FromValue + stretch.Multiplier * float(level - stretch.FromLevel);
}

double LinearCurve::LevelToXp(double level) const
{
    if (level < 1)
        return 0;
    const auto stretch = AtLevel<double>(*this, level);
    return stretch.FromValue + (level - stretch.FromLevel) * stretch.Multiplier;
}

int64_t LinearCurve::XpToLevel(double amount) const
{
    const double units = UnitsBefore(amount);
    const auto stretch = AtValue(*this, units);
    if (stretch.IsDeadEnd())
        return stretch.FromLevel;
    // At 5 per level from 0, an amount of 10 leaves 9 units and gives level 1, while 11 leaves 10
    // units and gives level 2.
    return stretch.FromLevel + TruncateToLong((units - stretch.FromValue) / stretch.Multiplier);
}

int64_t LinearCurve::XpToLevel(double amount, float& fraction) const
{
    const int64_t level = XpToLevel(amount);
    const double from = LevelToXp(double(level));
    const double length = LevelToXp(double(level + 1)) - from;
    // An amount on a threshold gives the lower level with a fraction of 1. A length of 0, as after
    // a last multiplier of 0, also counts as complete.
    fraction = length != 0 ? float((amount - from) / length) : 1;
    return level;
}

int LinearCurve::GetLevel(float count) const
{
    const float units = UnitsBefore(count);
    const auto stretch = AtValue(*this, units);
    if (stretch.IsDeadEnd())
        return stretch.FromLevel;

    const float levels = (units - stretch.FromValue) / stretch.Multiplier;
    // Inside the table the 1 is added in float, which can round up to the next whole number just
    // below a boundary; past it, truncation comes first. Merging the two forms would change
    // results.
    const double entered = stretch.IsPastTable ? std::trunc(levels) + 1.0 : std::trunc(levels + 1);
    return Math::TruncateToInt(stretch.FromLevel + entered);
}

int LinearCurve::GetIndex(float count) const
{
    const float units = UnitsBefore(count);
    const auto stretch = AtValue(*this, units);
    // At 5 per level from 0, the 7th unit has 6 before it, and the remainder 1 makes it the second
    // of its level.
    return Math::TruncateToInt(std::fmod(units - stretch.FromValue, stretch.Multiplier));
}

float LinearCurve::GetMultiplierByLevel(int level) const
{
    // Levels of 0 and below fall into the first range and get its multiplier, although Evaluate
    // gives 0 for them.
    return AtLevel<float>(*this, level).Multiplier;
}

float LinearCurve::GetLerpedMultiplierFByLevel(int level) const
{
    const auto stretch = AtLevel<float>(*this, level);
    return stretch.LerpedMultiplier(float(level - stretch.FromLevel), float(stretch.ToLevel - stretch.FromLevel));
}

float LinearCurve::GetMultiplierByValue(float value) const
{
    // The argument is a sum and not a count, so nothing is subtracted: by default 995 gives 5 and
    // 996 gives 8.
    return AtValue(*this, value).Multiplier;
}

float LinearCurve::GetLerpedMultiplierFByValue(float value) const
{
    const auto stretch = AtValue(*this, value);
    return stretch.LerpedMultiplier(value - stretch.FromValue, stretch.ToValue - stretch.FromValue);
}

}  // namespace Thalor::Framework::Modules
