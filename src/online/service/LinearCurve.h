#pragma once

#include <cstdint>
#include <vector>

namespace Ovrel::Service {

/// Converts between levels and the total needed for them, exactly as the server does. Inside each range a level costs a
/// step plus a growing increment. It is not the framework's curve of this name, whose rules differ.
class LinearCurve {
public:
    struct LevelRange {
        int Level = 0;  ///< The last of the range.
        float Step = 0;
        float StepPlus = 0;

        /// The value of the range's first so many levels.
        double GetRange(double levels) const { return levels * Step + (levels + 1) * levels * 0.5 * StepPlus; }
    };

    float StartValue = 0;
    /// In increasing order of level.
    std::vector<LevelRange> Levels = {{199, 5, 0}, {299, 8, 0}, {399, 15, 0}};

    std::vector<int> Thresholds() const;

    /// 0 below level 1. Past the last range, that range goes on.
    double MaxValueOfLevel(int level) const;
    /// 0 for a value of 0 or less. Past the last range, that range's level.
    int LevelOfValue(double value) const;
    /// Also gives the way through the level, 0..1.
    int LevelOfValue(double value, float& percent) const;

    /// Fills a table for faster answers. Throws std::out_of_range for a level outside the ranges.
    void PreCalculate(int maxLevel) { m_PreCalculated = Calculate(maxLevel); }

protected:
    std::vector<double> Calculate(int maxLevel) const;
    double GetMaxValueOfLevel(int level) const;
    int GetLevelOfValue(double value) const;

private:
    std::vector<double> m_PreCalculated;
};

/// Cuts toward zero. What does not fit gives the type's smallest value, as on the server.
template <class Integer>
Integer Truncate(double value)
{
    constexpr Integer smallest = std::numeric_limits<Integer>::min();
    return value >= double(smallest) && value < -double(smallest) ? Integer(value) : smallest;
}

}  // namespace Ovrel::Service
