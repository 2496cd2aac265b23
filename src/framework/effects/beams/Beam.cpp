#include "framework/effects/beams/Beam.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float MinLength = 0.01f;
constexpr float ShortestMorph = 0.001f;
constexpr int64_t MaxVertexCount = 100'000;  ///< Keeps an endless beam from taking all memory.

}  // namespace

void Beam::SetHitPoint(Vector3 point)
{
    m_HitPoint = point;
    m_IsHit = true;
}

void Beam::Start()
{
    m_Line = GetObject().Get<LineRenderer>();
    if (m_Line)
        m_Line->UseWorldSpace = true;
}

void Beam::Update()
{
    if (Global::IsGamePaused || !m_Line)
        return;
    Flicker();
    if (!m_Line->IsEnabled())
        return;
    ValidateParameters();
    UpdateLength();
    if (m_UpdateIntervalTW.IsOver())
        MakeNewPoints();
    WriteLine();
}

void Beam::Flicker()
{
    if (OffTime <= 0) {
        m_Line->SetEnabled(true);
    } else if (m_OffTimeTW.IsOver()) {
        const bool show = !m_Line->IsEnabled();
        m_Line->SetEnabled(show);
        m_OffTimeTW.Begin(show ? Random::Range(MinOffInterval, MaxOffInterval) : OffTime);
    }
}

void Beam::ValidateParameters()
{
    for (float* field : {&UpdateInterval, &Length, &OffTime, &MinOffInterval})
        *field = std::max(*field, 0.0f);
    Resolution = std::max(Resolution, 1);
    MaxOffInterval = std::max(MaxOffInterval, MinOffInterval);
    FindEnds();
}

void Beam::FindEnds()
{
    std::optional<Vector3> fixedEnd;
    if (m_IsHit && !(StartPivot && EndPivot))
        fixedEnd = m_HitPoint;
    else if (EndPivot)
        fixedEnd = EndPivot->Position();

    m_StartPosition = StartPivot ? StartPivot->Position() : GetTransform().Position();
    m_EndPosition = fixedEnd.value_or(m_StartPosition + GetTransform().Forward() * Length);
    m_Direction = m_EndPosition - m_StartPosition;
    const float distance = MathHelper::NormalizeAndMagnitude(m_Direction);
    if (fixedEnd)
        Length = distance;
}

void Beam::UpdateLength()
{
    Length = std::max(Length, MinLength);
    if (Length == m_PreLength && Resolution == m_PreResolution)
        return;
    m_PreLength = Length;
    m_PreResolution = Resolution;
    const int64_t wholeMetres = std::max(Math::RoundToInt(Length), 1);
    m_Values.resize(size_t(std::min(Resolution * (wholeMetres + 1), MaxVertexCount)));
    m_UpdateIntervalTW.End();
}

void Beam::MakeNewPoints()
{
    FadeIn = Math::Clamp01(FadeIn);
    FadeOut = Math::Clamp(FadeOut, 0, 1 - FadeIn);
    UpdatePoints(m_Values);

    std::swap(m_PrePoints, m_NewPoints);
    m_NewPoints.resize(m_Values.size());
    const Vector3 side = Side();
    for (size_t i = 0; i < m_Values.size(); ++i) {
        const float share = float(i) / float(m_Values.size() - 1);
        m_NewPoints[i] = m_StartPosition + m_Direction * (Length * share) + side * (m_Values[i] * FadeAt(share));
    }
    m_UpdateIntervalTW.Begin(UpdateInterval);
}

Vector3 Beam::Side() const
{
    const Camera* camera = Billboard ? Camera::Main() : nullptr;
    if (!camera)
        return GetTransform().Right();
    Vector3 side = glm::cross(camera->GetTransform().Forward(), m_Direction);
    MathHelper::NormalizeAndMagnitude(side);
    return side;
}

float Beam::FadeAt(float share) const
{
    if (share < FadeIn)
        return share / FadeIn;
    return share > 1 - FadeOut ? (1 - share) / FadeOut : 1;
}

void Beam::WriteLine()
{
    std::vector<Vector3>& points = m_Line->Positions;
    points = m_NewPoints;
    // A vertex that the previous set did not have has nowhere to morph from.
    if (m_UpdateIntervalTW.Length > ShortestMorph)
        for (size_t i = 0; i < std::min(points.size(), m_PrePoints.size()); ++i)
            points[i] = Math::Lerp(m_PrePoints[i], m_NewPoints[i], m_UpdateIntervalTW.Percent());
    if (LockStart)
        points.front() = m_StartPosition;
    if (LockEnd)
        points.back() = m_EndPosition;
}

}  // namespace Thalor::Framework::Effects
