/*
 * Supplies two sources of sideways offsets for Beam, one drawn at random for each vertex and one
 * read from a curve whose time moves on with the game clock and along the beam.
 */
#include "framework/effects/beams/BeamShapes.h"

#include "engine/core/Random.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float MinTimePerMetre = 0.001f;

}  // namespace

void RandomizeBeam::ValidateParameters()
{
    Beam::ValidateParameters();
    MaxAmplitude = std::max(MaxAmplitude, MinAmplitude);
}

void RandomizeBeam::UpdatePoints(std::span<float> values)
{
    for (float& value : values)
        value = Random::Range(MinAmplitude, MaxAmplitude);
}

void WaveBeam::ValidateParameters()
{
    Beam::ValidateParameters();
    TimePreMeter = std::max(TimePreMeter, MinTimePerMetre);
}

void WaveBeam::UpdatePoints(std::span<float> values)
{
    Wave.PreWrap = Wave.PostWrap = PingPong ? CurveWrap::PingPong : CurveWrap::Loop;
    const float noiseShare = RelativeNoise ? Random::Range(MinNoise, MaxNoise) : 0;
    // The last vertex lies a full Length from the first: 50 metres at 0.2 make 10 of curve time,
    // shared among the gaps.
    const float step = Length / float(values.size() - 1) * TimePreMeter;
    float time = float(Time::Now()) * Speed;
    for (float& value : values) {
        const float wave = Wave.Evaluate(time);
        const float noise = RelativeNoise ? noiseShare * wave : Random::Range(MinNoise, MaxNoise);
        value = (wave + noise) * Scale;
        time += step;
    }
}

}  // namespace Thalor::Framework::Effects
