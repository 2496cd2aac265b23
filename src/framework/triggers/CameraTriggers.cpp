/*
 * Volumes that change camera settings on entry. The three that retune a camera fill an empty
 * reference through FindIfEmpty at creation, and pass each entry through TakeOver, which applies
 * the settings unless the same volume was the last one recorded. That record is a static of each
 * class, so the classes do not affect one another's. The limit volume skips all this and writes
 * straight to the CameraLimitPlane.
 */
#include "framework/triggers/CameraTriggers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/cameras/IsoCamera.h"
#include "framework/cameras/IsometricCameraMotion.h"

namespace Thalor::Framework::Triggers {

namespace {

/// Goes by the objects and not by Camera::Main, since a camera later in the same scene is not enabled yet.
template <class Rig>
void FindIfEmpty(Ref<Rig>& rig)
{
    if (rig)
        return;
    const Camera* main = nullptr;
    Rig* first = nullptr;
    for (const Camera* camera : Scenes::FindAll<Camera>()) {
        if (!camera->IsEnabled())
            continue;
        if (!main && camera->GetObject().Tag == Camera::MainTag)
            main = camera;
        // Asks again at each enabled camera until one has the rig, so a first camera without one
        // does not end the search.
        if (!first)
            first = camera->GetObject().Get<Rig>();
    }
    // With rigs on both an untagged camera and the main one, the main one's is taken. With none at
    // all the reference stays empty, and TakeOver reports that on entry.
    Rig* onMain = main ? main->GetObject().Get<Rig>() : nullptr;
    rig = onMain ? onMain : first;
}

/// Returns whether the entry spends a use.
template <class Rig, class Apply>
bool TakeOver(const Ref<Rig>& rig, Trigger& volume, Ref<Trigger>& lastVolume, Apply apply)
{
    // Leaves before the record is touched, so a failed entry neither spends a use nor counts as
    // the last volume.
    if (!rig) {
        Log::Error("Miisin reference to IsometricCameraMotion");
        return false;
    }
    // The exchange records this volume and yields the previous one. Entering A, A, B, A applies at
    // the first, third and fourth entry; the second still returns true and can spend a use.
    if (std::exchange(lastVolume, volume) != &volume)
        apply();
    return true;
}

}  // namespace

bool CameraLimitPlaneTrigger::OnEnter(Collider&)
{
    const Ref<CameraLimitPlane> limit = CameraLimitPlane::Instance();
    if (limit)
        limit->Limits = Limits;
    return bool(limit);
}

void IsoCameraTrigger::OnCreate()
{
    // The base call raises TriggerCount to at least 1; a volume left at 0 would ignore entries.
    Trigger::OnCreate();
    FindIfEmpty(Camera);
}

bool IsoCameraTrigger::OnEnter(Collider&)
{
    return TakeOver(Camera, *this, s_LastTrigger, [this] { Apply(); });
}

// Can also be called directly. It then does not update s_LastTrigger, so only entries decide which
// volume counts as the last.
void IsoCameraTrigger::Apply()
{
    if (!Camera)
        return;
    Camera->Damping = Damping;
    Camera->MaxOffset = MaxOffset;
    Camera->Fov = Fov;
    Camera->Preview = Preview;
    Camera->Around = AroundAngle;
    Camera->Look = LookAngle;
    Camera->ZoomIn = ZoomIn;
    Camera->ZoomOut = ZoomOut;
    Camera->CustomOffset = CustomOffset;
}

void IsometricCameraTrigger::OnCreate()
{
    Trigger::OnCreate();
    FindIfEmpty(Camera);
}

bool IsometricCameraTrigger::OnEnter(Collider&)
{
    return TakeOver(Camera, *this, s_LastTrigger, [this] { Apply(); });
}

void IsometricCameraTrigger::Apply()
{
    if (!Camera)
        return;
    Camera->Damping = Damping;
    Camera->OffsetDamping = OffsetDamping;
    Camera->ZoomDamping = ZoomDamping;
    Camera->MaxOffset = MaxOffset;
    Camera->FastTarget = FastTarget;
}

void IsometricCameraMotionTrigger::OnCreate()
{
    Trigger::OnCreate();
    FindIfEmpty(Motion);
}

bool IsometricCameraMotionTrigger::OnEnter(Collider&)
{
    return TakeOver(Motion, *this, s_LastTrigger, [this] { Apply(false); });
}

void IsometricCameraMotionTrigger::Apply(bool fast)
{
    if (!Motion)
        return;
    // Without a camera to place, a fast request falls back to the timed motions.
    if (fast && Motion->GetCamera())
        Place(*Motion->GetCamera());
    else
        StartMotions();
}

void IsometricCameraMotionTrigger::Place(IsometricCamera& camera) const
{
    camera.Fov = Fov;
    camera.CameraPreview = Preview;
    camera.AroundAngle = AroundAngle;
    camera.LookAngle = LookAngle;
    camera.ZoomIn = ZoomIn;
    camera.ZoomOut = ZoomOut;
    camera.CustomOffset = CustomOffset;
    // Comes last, so that the update works with all the values set above.
    camera.FastUpdate();
}

// Relies on Apply having checked Motion. All the motions get the same duration, so they run side
// by side.
void IsometricCameraMotionTrigger::StartMotions() const
{
    Motion->MotionFov(Fov, MotionTime);
    Motion->MotionAroundAngle(AroundAngle, MotionTime);
    Motion->MotionLookAngle(LookAngle, MotionTime);
    Motion->MotionPreview(Preview, MotionTime);
    Motion->MotionZoomIn(ZoomIn, MotionTime);
    Motion->MotionZoomOut(ZoomOut, MotionTime);
    Motion->MotionCustomOffset(CustomOffset, MotionTime);
}

}  // namespace Thalor::Framework::Triggers
