#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Thalor::Engine {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;   ///< Slope on arrival. An infinite tangent makes the span a step.
    float OutTangent = 0;  ///< Slope on leaving.
};

enum class CurveWrap : uint8_t { Clamp, Loop, PingPong };

/// A value over time, cubic between keys.
class AnimationCurve {
public:
    CurveWrap PreWrap = CurveWrap::Clamp;
    CurveWrap PostWrap = CurveWrap::Clamp;

    AnimationCurve() = default;
    /// `{{0, 0}, {0.2f, 1}, {1, 0}}` eases from key to key, since tangents default to flat.
    AnimationCurve(std::initializer_list<CurveKey> keys);

    /// Straight lines through (time, value) points given in order.
    static AnimationCurve Linear(std::initializer_list<std::pair<float, float>> points);
    static AnimationCurve Constant(float value) { return {CurveKey{0, value}}; }

    /// Gives the key's index.
    int AddKey(const CurveKey& key);
    // These three throw std::out_of_range for an index without a key.
    /// Replaces a key, and gives the index that its new time puts it at.
    int MoveKey(int index, CurveKey key);
    void RemoveKey(int index);
    /// Gives both tangents one slope: that from the previous key at a weight of -1, that to the next at 1, their mean
    /// at 0.
    void SmoothTangents(int index, float weight);

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().Time; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float Wrap(float time) const;

    std::vector<CurveKey> m_Keys;
};

}  // namespace Thalor::Engine
