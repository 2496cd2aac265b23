#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/effects/beams/Beam.h"

namespace Thalor::Framework::Effects {

/// Lightning: every vertex jumps to an offset of its own.
class RandomizeBeam : public Beam {
public:
    float MinAmplitude = 0.1f;
    float MaxAmplitude = 0.2f;

protected:
    void ValidateParameters() override;
    void UpdatePoints(std::span<float> values) override;
};

/// A wave that travels along the beam.
class WaveBeam : public Beam {
public:
    AnimationCurve Wave;
    bool PingPong = false;      ///< The curve repeats back and forth rather than from its start.
    float Speed = 1;            ///< Curve time per second.
    float TimePreMeter = 0.2f;  ///< Curve time per metre of the beam.
    float Scale = 1;
    float MinNoise = 0;
    float MaxNoise = 0;
    bool RelativeNoise = true;  ///< The noise is a share of the whole wave, rather than added to each vertex.

protected:
    void ValidateParameters() override;
    void UpdatePoints(std::span<float> values) override;
};

}  // namespace Thalor::Framework::Effects
