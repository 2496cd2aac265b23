/*
 * Converts between levels and totals by walking the ranges in order, carrying the total and the
 * last level of those already passed. When PreCalculate has filled a table, both directions answer
 * from it as far as it reaches and walk the ranges beyond it.
 */
#include "online/service/LinearCurve.h"

namespace Ovrel::Service {

std::vector<int> LinearCurve::Thresholds() const
{
    std::vector<int> thresholds;
    for (const LevelRange& range : Levels)
        thresholds.push_back(range.Level);
    return thresholds;
}

double LinearCurve::MaxValueOfLevel(int level) const
{
    if (level < 1)
        return 0;
    return size_t(level) < m_PreCalculated.size() ? m_PreCalculated[level] : GetMaxValueOfLevel(level);
}

double LinearCurve::GetMaxValueOfLevel(int level) const
{
    double value = StartValue;
    int before = 0;
    for (const LevelRange& range : Levels) {
        // With the default ranges, level 200 is 995 for the first 199 levels plus one step of 8,
        // so 1003. The last range also takes every level above it.
        if (level <= range.Level || &range == &Levels.back())
            return value + range.GetRange(level - before);
        value += range.GetRange(range.Level - before);
        before = range.Level;
    }
    // Reached only when there are no ranges.
    return value;
}

std::vector<double> LinearCurve::Calculate(int maxLevel) const
{
    if (maxLevel < 0 || Levels.empty() || maxLevel > Levels.back().Level)
        throw std::out_of_range(fmt::format("Level {} lies outside the curve.", maxLevel));
    std::vector<double> values(maxLevel + 1);
    for (int level = 1; level <= maxLevel; ++level)
        values[level] = GetMaxValueOfLevel(level);
    return values;
}

int LinearCurve::LevelOfValue(double value) const
{
    if (value <= 0)
        return 0;
    // The table begins with 0 for level 0, so the index found is the level: in 0, 5, 10 the value
    // 7 gives 2.
    if (!m_PreCalculated.empty() && value <= m_PreCalculated.back())
        return int(std::ranges::upper_bound(m_PreCalculated, value) - m_PreCalculated.begin());
    return GetLevelOfValue(value);
}

int LinearCurve::LevelOfValue(double value, float& percent) const
{
    const int level = LevelOfValue(value);
    percent = 0;
    if (level > 0) {
        // The level's own start is taken off, so the result is the part of this level alone.
        const double floor = MaxValueOfLevel(level - 1);
        percent = float((value - floor) / (MaxValueOfLevel(level) - floor));
    }
    return level;
}

int LinearCurve::GetLevelOfValue(double value) const
{
    double start = StartValue;
    int before = 0;
    for (const LevelRange& range : Levels) {
        const double end = start + range.GetRange(range.Level - before);
        if (value <= end) {
            // A value exactly on a threshold counts as the next level with even steps, but not with growing ones.
            if (range.StepPlus == 0)
                return Truncate<int32_t>((value - start) / range.Step + before + 1);
            // Growing steps are tried level by level. If levels 4 and 5 end at 100000 and 165000,
            // then 100000 is still level 4 and 100001 is level 5.
            int level = before + 1;
            while (level < range.Level && value > start + range.GetRange(level - before))
                ++level;
            return level;
        }
        start = end;
        before = range.Level;
    }
    return before;
}

}  // namespace Ovrel::Service
