/*
 * Follows Target from above with an offset and a zoom that depend on the point of interest. Update
 * reads the pointer and casts its ray into the world. LateUpdate refreshes the interest offset,
 * lets the subclass smooth the zoom through AdvanceFraming, and has UpdateCamera turn the
 * subclass's Framing into a pose. FastUpdate takes the same last step with no glide, and Start
 * uses it to put the camera in place.
 */
#include "framework/cameras/TopDownCamera.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/Global.h"

namespace Thalor::Framework {
namespace {

constexpr float SmallestMaxOffset = 0.01f;

}  // namespace

bool TopDownCamera::PlaneRayIntersection(const Plane& plane, const Ray& ray, Vector3& intersectPosition)
{
    const std::optional<float> distance = plane.Raycast(ray);
    intersectPosition = distance ? ray.PointAt(*distance) : Vector3(0);
    return distance.has_value();
}

void TopDownCamera::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // The screen's center gives no lead, so the jump in Start isn't shifted by a pointer that
    // hasn't been read yet.
    m_CursorScreenPosition = Vector3(Screen::Size() / 2.0f, 0);
}

void TopDownCamera::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Camera = GetObject().Get<Camera>();
    if (m_Camera)
        m_Limits.Collect(GetObject());
    else
        Log::Error("Camera component not found. Isometric camera shold assigned to a camera GameOject.");
}

void TopDownCamera::Start()
{
    // Comes before ResetFraming, which may derive its start from both zooms, as IsometricCamera
    // does with their middle.
    ClampZooms();
    ResetFraming();
    FastUpdate();
}

Vector3 TopDownCamera::HandleMousePosition()
{
    return {Input::MousePosition(), 0};
}

void TopDownCamera::Update()
{
    // Read before the pause check, so the screen position stays current while the game is paused;
    // the ray and the world position do not.
    m_CursorScreenPosition = HandleMousePosition();
    if (Global::IsGamePaused || !m_Camera)
        return;

    m_CursorScreenRay = m_Camera->ScreenPointToRay(Vector2(m_CursorScreenPosition));
    const std::optional<RaycastHit> hit = Physics::Raycast(m_CursorScreenRay, Math::Infinity, WorldRayastLayerMask);
    m_RaycastWorldPosition = hit ? hit->Point : m_CursorScreenRay.PointAt(m_Camera->FarClip);
}

void TopDownCamera::LateUpdate()
{
    if (Global::IsGamePaused)
        return;

    // Has to run before ZoomTarget, which measures the length of this offset.
    UpdateInterestOffset();
    ClampZooms();
    AdvanceFraming(ZoomTarget());
    UpdateCamera(Motion::Glide);
}

/// A point of interest further than MaxOffset is brought in to that distance, and stays there.
void TopDownCamera::UpdateInterestOffset()
{
    if (!Target || !PointOfInterest) {
        m_InterestOffset = Vector3(0);
        return;
    }
    m_InterestOffset = *PointOfInterest - Target->Position();
    if (glm::length(m_InterestOffset) > MaxOffset) {
        m_InterestOffset = Math::ClampLength(m_InterestOffset, MaxOffset);
        PointOfInterest = Target->Position() + m_InterestOffset;
    }
}

void TopDownCamera::FastUpdate()
{
    if (Target)
        JumpToZoom(ZoomTarget());
    UpdateCamera(Motion::Jump);
}

void TopDownCamera::ClampZooms()
{
    // ZoomIn is settled first because it is the lower bound of ZoomOut: 8 and 5 become 8 and 8.
    ZoomIn = std::max(ZoomIn, 0.0f);
    ZoomOut = std::max(ZoomOut, ZoomIn);
}

float TopDownCamera::ZoomTarget() const
{
    // With zooms of 8 and 16 and a MaxOffset of 6, an offset of 3 gives 12. The lower bound on the
    // divisor prevents a division by zero when MaxOffset is 0.
    return Math::Lerp(ZoomIn, ZoomOut, glm::length(m_InterestOffset) / std::max(MaxOffset, SmallestMaxOffset));
}

float TopDownCamera::FrameShare(float rate) const
{
    // At rate 2 a frame of 0.02 seconds covers 0.04 of the way. The clamp keeps a long frame from
    // overshooting the goal.
    return Math::Clamp01((IgnoreTimeScale ? Time::RealDelta() : Time::Delta()) * rate);
}

void TopDownCamera::UpdateCamera(Motion motion)
{
    // The position kept for the limits belongs to the old target, so it is dropped on a change.
    // This stands before the null check so that losing the target counts as a change too.
    if (std::exchange(m_PreviousTarget, Target) != Target)
        m_PreviousPosition.reset();
    if (!Target || !m_Camera)
        return;

    const Framing framing = CurrentFraming();
    m_Heading = Math::Euler(0, framing.Around, 0);
    m_Camera->FieldOfView = framing.FieldOfView;
    UpdateCursorPlanePosition();
    UpdateOffset(motion == Motion::Jump ? 1 : FrameShare(framing.OffsetDamping));

    const Vector3 view = Math::Euler(framing.Look, framing.Around, 0) * Axis::Forward * framing.Zoom;
    Vector3 position = m_Limits.Apply(Target->Position() - view + m_Offset + Lead(framing.Preview), m_PreviousPosition);
    if (motion == Motion::Glide)
        position = Math::Lerp(GetTransform().Position(), position, FrameShare(Damping));
    if (framing.LimitsStep)
        position = LimitStep(position);

    // Looks along the view and not at the target, so the gliding position doesn't swing the
    // rotation.
    GetTransform().SetPose(position, Math::LookRotation(view));
    m_PreviousPosition = position;
}

void TopDownCamera::UpdateCursorPlanePosition()
{
    const Plane cursorPlane = Plane::Through(Target->Position() - Axis::Up * CursorPlaneHeight, Axis::Up);
    if (!PlaneRayIntersection(cursorPlane, m_CursorScreenRay, m_CursorPlanePosition))
        m_CursorPlanePosition = m_RaycastWorldPosition;
}

void TopDownCamera::UpdateOffset(float share)
{
    const Vector3 custom = IgnoreCustomOffset ? Vector3(0) : m_Heading * CustomOffset;
    m_Offset = Math::Lerp(m_Offset, m_InterestOffset + custom, share);
}

/// Towards the pointer, unless the point of interest already pulls the camera further.
Vector3 TopDownCamera::Lead(float preview) const
{
    if (glm::length(m_InterestOffset) >= preview)
        return Vector3(0);

    const Vector2 center = Screen::Size() / 2.0f;
    // Both axes are divided by the longer half, so equal pixel distances lead equally: at 1920 by
    // 1080 the right edge gives 1 and the top 0.5625.
    const Vector2 pointer = (Vector2(m_CursorScreenPosition) - center) / std::max(center.x, center.y);
    return (ScreenRight() * pointer.x + ScreenForward() * pointer.y) * preview;
}

Vector3 TopDownCamera::LimitStep(Vector3 position) const
{
    const Vector3 back = GetTransform().Position() - position;
    // With a MaxOffset of 6, a step of 10 ends 6 short of its goal and so covers 4.
    return glm::length(back) > MaxOffset ? position + Math::Normalized(back) * MaxOffset : position;
}

}  // namespace Thalor::Framework
