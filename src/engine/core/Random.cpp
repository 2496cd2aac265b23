/*
 * Every random value is drawn through Next, which moves the one state on; the points take two or
 * three draws, so the order of calls decides the results.
 */
#include "engine/core/Random.h"

namespace Thalor::Engine {

// SplitMix64: one addition of state per number, and every seed is a good one.
uint64_t RandomGenerator::Next()
{
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// A `max` below `min` counts down: Range(5, 2) has span -3 and steps 0 to 2, so it gives 5, 4 or
// 3.
int RandomGenerator::Range(int min, int max)
{
    const int64_t span = int64_t(max) - min;
    if (span == 0)
        return min;
    const auto steps = int64_t(Next() % uint64_t(std::abs(span)));
    return int(min + (span > 0 ? steps : -steps));
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomGenerator::Value()
{
    constexpr int Bits = std::numeric_limits<float>::digits;
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest reach 1.
    return float(Next() >> (64 - Bits)) / float((1 << Bits) - 1);
}

Vector3 RandomGenerator::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    // Volume grows with the cube of the radius: without the root, points would crowd the centre.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * Math::Pi);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

RandomGenerator& Random::Generator()
{
    static RandomGenerator generator;
    return generator;
}

}  // namespace Thalor::Engine
