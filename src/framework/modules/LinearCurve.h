#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// A progression over levels: inside each range the value grows by that range's multiplier per level, and past the
/// last range by the last multiplier, without end. Stored experience and attack numbers take their meaning from the
/// exact arithmetic here, precision included. Questions to a curve without ranges throw std::out_of_range.
class LinearCurve : public Component {
public:
    struct LevelRange {
        int Level = 1;  ///< The last level that the range covers.
        float Multiplier = 1;
    };

    float StartValue = 0;  ///< Every sum starts from it.
    /// In increasing order of level, with multipliers above 0.
    std::vector<LevelRange> Levels = {{199, 5}, {299, 8}, {399, 15}};

    /// Raises levels below 1 to 1.
    void Validate();

    /// The value at a level; 0 below level 1.
    float Evaluate(int level) const;
    /// The same in double precision, for levels that may be fractional.
    double LevelToXp(double level) const;
    /// The level that an amount has reached, counted from 0. An amount exactly on a threshold stays on the lower level.
    int64_t XpToLevel(double amount) const;
    /// Also gives the way to the next level, 0..1.
    int64_t XpToLevel(double amount, float& fraction) const;

    /// The level that holds the count-th unit, both counted from 1.
    int GetLevel(float count) const;
    /// The place of the count-th unit inside its level, from 0.
    int GetIndex(float count) const;

    // The multiplier in force. A lerped one rises across each range from that of the range before, and is at least 1.
    float GetMultiplierByLevel(int level) const;
    float GetLerpedMultiplierFByLevel(int level) const;
    int GetLerpedMultiplierByLevel(int level) const { return Math::FloorToInt(GetLerpedMultiplierFByLevel(level)); }
    float GetMultiplierByValue(float value) const;
    float GetLerpedMultiplierFByValue(float value) const;
    int GetLerpedMultiplierByValue(float value) const { return Math::FloorToInt(GetLerpedMultiplierFByValue(value)); }

protected:
    void OnCreate() override { Validate(); }
};

/// A balance value by attack or wave number.
class Formula : public LinearCurve {};

/// Experience or a reward by level.
class XpFormula : public LinearCurve {};

}  // namespace Thalor::Framework::Modules
