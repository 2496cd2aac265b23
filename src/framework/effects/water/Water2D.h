#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Effects {

/// The surface of water seen from the side: a travelling wave, and splashes that ripple outwards and die down.
class Water2D : public DynamicBehaviour {
public:
    /// A stretch of the surface as a row of springs that pull at their neighbours.
    class Splash {
    public:
        struct Vertex {
            float Height = 0;
            float Speed = 0;
            float LeftDelta = 0;
            float RightDelta = 0;
        };

        /// Throws std::invalid_argument for fewer than 3 springs.
        Splash(int vertexCount, float duration);

        /// Until `Duration` seconds after its last impulse.
        bool IsActive() const { return m_UpdateTW.IsEnabled(); }
        bool Covers(float x) const { return IsActive() && m_LeftX < x && x < m_RightX; }
        float Duration() const { return m_Duration; }
        float LeftX() const { return m_LeftX; }
        float RightX() const { return m_RightX; }
        float Length() const { return m_RightX - m_LeftX; }
        std::span<const Vertex> Vertices() const { return m_Vertices; }
        float GetHeight(float x) const { return m_Vertices[IndexAt(x)].Height; }

        /// Moves an idle splash to `length` metres round x, or widens an active one to take them in; then pushes at x.
        void Apply(float x, float speed, float length);
        /// One frame.
        void Step(float dampening, float tension, float spread, int passes);

    private:
        float StepX() const { return Length() / float(m_Vertices.size() - 1); }
        size_t IndexAt(float x) const;
        void Widen(float left, float right);
        void Push(float x, float speed);
        void SpreadOnce(float spread);

        std::vector<Vertex> m_Vertices;
        TimeWatch m_UpdateTW;
        size_t m_BaseVertexCount;
        float m_Duration;
        float m_LeftX = -1;
        float m_RightX = 1;
    };

    float Tension = 0.025f;    ///< The pull back to rest, per frame.
    float Dampening = 0.025f;  ///< The loss of speed, per frame.
    float Spread = 0.3f;       ///< The share of a difference in height that a spring passes to its neighbour.
    int SplashPass = 8;        ///< Times a frame that it does so.
    float SplashLenght = 10;   ///< Metres that a new splash covers.
    float SplashDuration = 5;  ///< Seconds of game time.
    int SplashVertexCount = 200;
    int SplashBuffer = 3;  ///< Splashes that are kept for reuse.

    int WaveVertexCount = 60;  ///< Samples of one period; at least 10.
    float Amplitude = 0.05f;   ///< Calm water shows half of it.
    float WaveLength = 2.5f;
    float Speed = 0.6f;  ///< Metres a second, towards -x.

    /// At an x of the world.
    float GetHeight(float x) const;
    /// A negative speed pushes down.
    void MakeSplash(float x, float speed);
    /// The size of the pool after the last frame.
    int SplashCount() const { return m_SplashCount; }

protected:
    void OnCreate() override;
    void Update() override;

    /// One period of the wave, in exactly that many samples, or 10 if that is more. The base gives a sine.
    virtual std::vector<float> CalculateWaveFactors(int vertexCount) const;

private:
    float WaveHeight(float x) const;
    void ValidateWaveFactors();
    void StepSplashes();
    Splash& SplashFor(float x);

    std::vector<float> m_WaveFactors;
    std::vector<Splash> m_Splashes;
    int m_SplashCount = 0;
};

}  // namespace Thalor::Framework::Effects
