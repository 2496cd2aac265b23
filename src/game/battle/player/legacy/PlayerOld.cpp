/*
 * Turns the gun from touches in one of two ways, chosen by m_IsAim. While aiming, m_Drag gathers
 * pixels that are added to the gun's present angles; otherwise m_TpsTouch holds a finger's
 * position, which a ray turns into a direction through the pivot. SetIsAim keeps just one of the
 * two detectors enabled, and both paths end in TurnGun after the angles have been limited.
 */
#include "game/battle/player/legacy/PlayerOld.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/math/MathHelper.h"
#include "framework/input/InputManager.h"
#include "framework/weapons/Weapon.h"
#include "game/battle/player/CameraMode.h"

namespace Thalor::Game {

using namespace Framework;
using namespace Framework::TouchInput;

namespace {

Vector2 PitchAndYaw(const Transform& transform)
{
    // Brings a pitch of 350 to -10, so that it can be compared with limits such as -80 and 80.
    const Vector3 angles = transform.LocalEulerAngles();
    return {MathHelper::ClampAngle180(angles.x), MathHelper::ClampAngle180(angles.y)};
}

}  // namespace

void PlayerOld::OnCreate()
{
    DynamicBehaviour::OnCreate();
    s_Instance = this;
}

void PlayerOld::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_PivotCollider = Pivot->GetObject().Require<Collider>();
}

void PlayerOld::Start()
{
    m_Camera = Camera::Main();

    const auto hold = [this](GestureDetector&, const GestureEventArgs& args) { m_HandlePosition = args.Positions[0]; };
    m_TpsTouch.LockTouches = true;
    m_TpsTouch.TouchStart.Add(this, hold);
    m_TpsTouch.Drag.Add(this, hold);
    m_TpsTouch.TouchEnd.Add(this, [this] { m_HandlePosition.reset(); });
    InputManager::Add(m_TpsTouch);

    // Matches m_IsAim, which starts false; SetIsAim swaps the two detectors from then on.
    m_Drag.SetEnabled(false);
    m_Drag.Drag.Add(
        this, [this](GestureDetector&, const DragGestureEventArgs& args) { m_DeltaDrag += args.DeltaTranslation; });
    InputManager::Add(m_Drag);

    DefaultMode->Apply();
}

void PlayerOld::OnDestroy()
{
    InputManager::Remove(m_TpsTouch);
    InputManager::Remove(m_Drag);
    DynamicBehaviour::OnDestroy();
}

void PlayerOld::SetIsAim(bool aim)
{
    if (std::exchange(m_IsAim, aim) == aim)
        return;
    m_HandlePosition.reset();  // A detector that is switched off reports no end.
    m_TpsTouch.SetEnabled(!aim);
    m_Drag.SetEnabled(aim);
    (aim ? AimMode : DefaultMode)->Apply();
}

void PlayerOld::Update()
{
    // The frame round the handle is moved only while nobody holds it, ready for the next touch.
    if (m_IsAim)
        FollowDrag();
    else if (m_HandlePosition)
        FollowHandle();
    else
        FrameHandle();
}

void PlayerOld::FollowDrag()
{
    // At a factor of 1, a drag of (10, 4) adds 10 degrees of yaw and takes 4 from the pitch.
    const Vector2 turn = Vector2(-m_DeltaDrag.y, m_DeltaDrag.x) * FpsRotationFactor;
    const Vector2 angles = glm::clamp(PitchAndYaw(WP->GetTransform()) + turn, MinRotation, MaxRotation);
    TurnGun(angles.x, angles.y);
    DummyWP->SetLocalRotation(WP->GetTransform().LocalRotation());
    // Several drags may add up between two frames; left in place, they would turn the gun again on
    // the next one.
    m_DeltaDrag = Vector2(0);
}

void PlayerOld::FollowHandle()
{
    constexpr float Reach = 100;
    const auto hit = m_PivotCollider->Raycast(m_Camera->ScreenPointToRay(*m_HandlePosition), Reach);
    // A finger off the collider leaves the gun as it stands.
    if (!hit)
        return;

    // The direction runs from the finger's point to the pivot, so the gun points away from the
    // finger that holds it.
    DummyWP->SetRotation(Math::LookRotation(Pivot->Position() - hit->Point));
    const Vector2 wanted = PitchAndYaw(*DummyWP);
    const float yaw = Math::Clamp(wanted.y, MinRotation.y, MaxRotation.y);
    // A yaw of 0 between -80 and 80 is a share of 0.5; if the curve gives 0.5 there, the lowest
    // pitch is -40 instead of -80.
    const float minPitch = PitchMinLimit.Evaluate(Math::InverseLerp(MinRotation.y, MaxRotation.y, yaw)) * MinRotation.x;
    TurnGun(Math::Clamp(wanted.x, minPitch, MaxRotation.x), yaw);
}

void PlayerOld::FrameHandle()
{
    const Vector2 size = Vector2(Screen::Width(), Screen::Height()) * HandleRadiusFactor;
    // Half the size is taken off to centre the frame on the handle.
    const Vector2 corner = Vector2(m_Camera->WorldToScreenPoint(Handle->Position())) - size / 2.0f;
    m_TpsTouch.BoundaryFrame = Rect{corner.x, corner.y, size.x, size.y};
}

void PlayerOld::TurnGun(float pitch, float yaw)
{
    Transform& gun = WP->GetTransform();
    // The gun's own roll is kept.
    gun.SetLocalEulerAngles({pitch, yaw, gun.LocalEulerAngles().z});
}

}  // namespace Thalor::Game
