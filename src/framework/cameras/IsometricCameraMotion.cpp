/*
 * Moves settings of the IsometricCamera over time by writing them into its public fields frame by
 * frame. Each Motion call starts one track through Begin, which takes the setting's present value
 * as the start and enables the component. Update then advances the tracks together and disables
 * the component once none has further to go. The tracks are independent, so several settings can
 * be on their way at once.
 */
#include "framework/cameras/IsometricCameraMotion.h"

#include "framework/core/Global.h"
#include "framework/core/math/Nearness.h"

namespace Thalor::Framework {
namespace {

constexpr float WidestFov = 180;

}  // namespace

template <class T, bool IsAngle>
bool IsometricCameraMotion::Track<T, IsAngle>::Advance(IsometricCamera& camera)
{
    if (!Way.IsEnabled())
        return false;
    if (Way.IsOver())
        Way.End();
    // Written on the closing frame as well, before false is returned, so the setting doesn't stop
    // one frame short.
    camera.*Setting = Way.Value();
    return Way.IsEnabled();
}

template <class T, bool IsAngle>
void IsometricCameraMotion::Begin(Track<T, IsAngle>& track, T finalValue, float motionTime)
{
    if (!m_Camera || HasArrived((*m_Camera).*track.Setting, finalValue))
        return;
    // Read when a way begins, so a later change of SmoothStep affects only the ways started after
    // it.
    track.Way.SmoothStep = SmoothStep && !IsAngle;
    track.Way.Begin((*m_Camera).*track.Setting, finalValue, motionTime, m_Camera->IgnoreTimeScale);
    SetEnabled(true);
}

void IsometricCameraMotion::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Camera = GetObject().Get<IsometricCamera>();
    if (!m_Camera)
        throw std::logic_error("IsometricCamera missed");
}

void IsometricCameraMotion::MotionFov(float finalFov, float motionTime)
{
    // A final value of 200 becomes 20.
    Begin(m_Fov, Math::Repeat(finalFov, WidestFov), motionTime);
}

void IsometricCameraMotion::MotionAroundAngle(float finalAroundAngle, float motionTime)
{
    Begin(m_AroundAngle, finalAroundAngle, motionTime);
}

void IsometricCameraMotion::MotionLookAngle(float finalLookAngle, float motionTime)
{
    Begin(m_LookAngle, finalLookAngle, motionTime);
}

void IsometricCameraMotion::MotionPreview(float finalPreview, float motionTime)
{
    Begin(m_Preview, finalPreview, motionTime);
}

void IsometricCameraMotion::MotionZoomIn(float finalZoomIn, float motionTime)
{
    Begin(m_ZoomIn, finalZoomIn, motionTime);
}

void IsometricCameraMotion::MotionZoomOut(float finalZoomOut, float motionTime)
{
    Begin(m_ZoomOut, finalZoomOut, motionTime);
}

void IsometricCameraMotion::MotionCustomOffset(Vector3 finalCustomOffset, float motionTime)
{
    Begin(m_CustomOffset, finalCustomOffset, motionTime);
}

void IsometricCameraMotion::Update()
{
    if (Global::IsGamePaused || !m_Camera)
        return;

    IsometricCamera& camera = *m_Camera;
    // The array makes every track advance before any result is looked at. Joining the calls with
    // || would stop at the first busy track and hold up the rest.
    const std::array busy{m_AroundAngle.Advance(camera), m_LookAngle.Advance(camera), m_Fov.Advance(camera),
                          m_Preview.Advance(camera),     m_ZoomIn.Advance(camera),    m_ZoomOut.Advance(camera),
                          m_CustomOffset.Advance(camera)};
    SetEnabled(std::ranges::any_of(busy, std::identity()));
}

}  // namespace Thalor::Framework
