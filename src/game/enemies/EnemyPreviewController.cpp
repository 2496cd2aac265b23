/*
 * Slides a preview model between two points over Duration, and for the giant also fades the
 * footsteps. Go() and ShowName() only begin the two interpolations; Update() applies them.
 */
#include "game/enemies/EnemyPreviewController.h"

#include "game/enemies/effects/EnemyFootStep.h"

namespace Thalor::Game {

void EnemyPreviewController::Go(Vector3 position1, Vector3 position2, Vector3 eulers)
{
    const Vector3 lift = Axis::Up * Offset;
    // Placed at once, so the model does not show at its old spot until the next Update(). Both
    // ends are raised by the same Offset.
    GetTransform().SetPose(position1 + lift, Math::Euler(eulers));
    m_Position.Begin(position1 + lift, position2 + lift, Duration);
}

void EnemyPreviewController::Update()
{
    GetTransform().SetPosition(m_Position.Value());
}

void GiantPreviewController::ShowName()
{
    constexpr float FadeSeconds = 3;
    m_Volume.Begin(1, 0, FadeSeconds);
}

void GiantPreviewController::OnCreate()
{
    m_FootStep = GetObject().Require<EnemyFootStep>();
}

void GiantPreviewController::Update()
{
    EnemyPreviewController::Update();
    // Until ShowName() has been called, the footsteps keep their own volume factor.
    if (m_Volume.IsEnabled())
        m_FootStep->VolumeFactor = m_Volume.Value();
}

}  // namespace Thalor::Game
