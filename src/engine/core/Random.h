#pragma once

#include "engine/core/Math.h"

namespace Thalor::Engine {

/// A small generator that gives the same numbers on every platform. What only decorates the picture (particles) keeps
/// one of its own, so that drawing never changes the game.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : m_State(seed) {}

    uint64_t Next();
    /// Excludes `max`; gives `min` when the two are equal.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// 0..1, both included.
    float Value();
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    uint64_t m_State;
};

/// The game's one generator. Main thread only.
namespace Random {

RandomGenerator& Generator();

inline void Seed(uint64_t seed)
{
    Generator() = RandomGenerator(seed);
}
inline int Range(int min, int max)
{
    return Generator().Range(min, max);
}
inline float Range(float min, float max)
{
    return Generator().Range(min, max);
}
inline float Value()
{
    return Generator().Value();
}
inline Vector3 OnUnitSphere()
{
    return Generator().OnUnitSphere();
}
inline Vector3 InsideUnitSphere()
{
    return Generator().InsideUnitSphere();
}
inline Vector2 InsideUnitCircle()
{
    return Generator().InsideUnitCircle();
}

}  // namespace Random
}  // namespace Thalor::Engine
