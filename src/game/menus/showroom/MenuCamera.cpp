/*
 * Turns the showroom camera by drags and, after a pause, by a slow drift, and eases its framing
 * when a weapon changes. A drag restarts the pause and resets both smoothings, from which Drift
 * later takes over.
 */
#include "game/menus/showroom/MenuCamera.h"

#include "framework/input/InputManager.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {

using namespace Framework;

void MenuCamera::Start()
{
    OrbitCamera::Start();
    m_Drag.Drag.Add(this, &MenuCamera::Drag_Drag);
    TouchInput::InputManager::Add(m_Drag);
    m_AngleYSmoothing.Reset(StartAngleY);
}

void MenuCamera::Update()
{
    if (m_AutoRotateTW.IsOver())
        Drift();
    if (m_ScreenSizeChange.IsChanged()) {
        const Vector2 size = Screen::Size();
        // Shares become screen units: a Width of 0.5 on a screen 1920 wide gives 960.
        m_Drag.BoundaryFrame = {Rect.X * size.x, Rect.Y * size.y, Rect.Width * size.x, Rect.Height * size.y};
    }
}

void MenuCamera::OnDestroy()
{
    TouchInput::InputManager::Remove(m_Drag);
    OrbitCamera::OnDestroy();
}

bool MenuCamera::IsFreeToTurn()
{
    const Ref<GameMainMenu> menu = GameMainMenu::Instance();
    // Without a main menu nothing counts as covering the view.
    const bool isCovered = menu && (menu->TopDialog() || menu->StartPage != menu->TopPage());
    return !isCovered && !MenuWeaponManager::IsChangingWeapon();
}

void MenuCamera::Drag_Drag(TouchInput::GestureDetector&, const TouchInput::DragGestureEventArgs& args)
{
    if (!IsFreeToTurn())
        return;
    Rotate(args.DeltaTranslation.x, -args.DeltaTranslation.y);
    m_AutoRotateTW.Begin(AutoRotateDelay);
    m_AutoRotateSpeed.Reset(0);
    // Smoothing restarts from the angle the drag left, so the drift sets in without a jump.
    m_AngleYSmoothing.Reset(AngleY());
}

void MenuCamera::Drift()
{
    constexpr float SpinUpTime = 2;
    m_AutoRotateSpeed.Target = AutoSpeed;
    m_AngleYSmoothing.Target = StartAngleY;
    const float speed = m_AutoRotateSpeed.Update({.SmoothTime = SpinUpTime});
    const float height = m_AngleYSmoothing.Update({.SmoothTime = ResetDuration});
    // Rotate takes changes, not positions: from an angle of 21 to a smoothed height of 20.5 it
    // gets -0.5.
    Rotate(speed * Time::Delta(), height - AngleY());
}

void MenuCameraMotion::Motion(float distance, Vector3 offset, float duration)
{
    m_Distance.Begin(m_Camera->Distance, distance, duration);
    m_Offset.Begin(m_Camera->Offset, offset, duration);
    SetEnabled(true);
}

void MenuCameraMotion::OnCreate()
{
    m_Camera = GetObject().Require<MenuCamera>();
    m_Distance.SmoothStep = m_Offset.SmoothStep = true;
}

void MenuCameraMotion::Update()
{
    // Both lerps start together with the same duration, so the distance alone tells when the
    // motion is done.
    if (!m_Distance.IsEnabled())
        return SetEnabled(false);
    m_Camera->Distance = m_Distance.Value();
    m_Camera->Offset = m_Offset.Value();
    // Ended only after the last values are applied; the next Update then disables the component.
    if (m_Distance.IsOver())
        m_Distance.End();
}

}  // namespace Thalor::Game
