#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class LineRenderer;
}

namespace Thalor::Framework::Effects {

/// Base of lightning and energy beams: bends the LineRenderer on its object sideways, by offsets that a subclass makes.
/// Times are seconds of game time.
class Beam : public DynamicBehaviour {
public:
    Ref<Transform> StartPivot;    ///< None: its own object.
    Ref<Transform> EndPivot;      ///< A hit point replaces it, unless both pivots are set.
    float UpdateInterval = 0.1f;  ///< The line morphs from one set of offsets to the next over this time.
    float Length = 50;            ///< Metres ahead while it has no end; otherwise it is set to the distance.
    int Resolution = 5;           ///< About so many vertices to a metre.
    bool Billboard = true;        ///< The offsets lie across the main camera's view, not along the object's right.
    bool LockStart = true;
    bool LockEnd = true;
    float FadeIn = 0;  ///< The share of the length over which the offsets grow from nothing.
    float FadeOut = 0;

    float OffTime = 0;            ///< Above 0 it flickers, hidden for this long each time.
    float MinOffInterval = 0.1f;  ///< How long it shows in between.
    float MaxOffInterval = 0.2f;

    void SetHitPoint(Vector3 point);
    void FreeHit() { m_IsHit = false; }
    bool IsHit() const { return m_IsHit; }
    Vector3 HitPoint() const { return m_HitPoint; }

    // As of the last frame in which it showed.
    int VertexCount() const { return int(m_Values.size()); }
    Vector3 Direction() const { return m_Direction; }
    Vector3 StartPosition() const { return m_StartPosition; }
    Vector3 EndPosition() const { return m_EndPosition; }

protected:
    Beam() = default;

    void Start() override;
    void Update() override;

    /// Brings the fields into range and finds the ends. An override calls this first.
    virtual void ValidateParameters();
    /// Gives each vertex its sideways offset in metres. There are at least two.
    virtual void UpdatePoints(std::span<float> values) = 0;

private:
    void Flicker();
    void FindEnds();
    void UpdateLength();
    void MakeNewPoints();
    Vector3 Side() const;
    float FadeAt(float share) const;
    void WriteLine();

    Ref<LineRenderer> m_Line;
    TimeWatch m_UpdateIntervalTW;
    TimeWatch m_OffTimeTW;
    float m_PreLength = 0;
    int m_PreResolution = 0;
    Vector3 m_Direction{};
    Vector3 m_StartPosition{};
    Vector3 m_EndPosition{};
    Vector3 m_HitPoint{};
    bool m_IsHit = false;
    std::vector<Vector3> m_PrePoints;
    std::vector<Vector3> m_NewPoints;
    std::vector<float> m_Values;
};

}  // namespace Thalor::Framework::Effects
