#pragma once

#include "engine/core/Geometry.h"
#include "framework/cameras/CameraLimit.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class Camera;
}

namespace Thalor::Framework {

/// What IsoCamera and IsometricCamera share. The camera on this object follows a target from above, shifts and zooms
/// out to keep a point of interest in view, leads towards the pointer, and works out what the pointer points at.
/// The two differ only in what they smooth.
class TopDownCamera : public DynamicBehaviour {
public:
    Ref<Transform> Target;
    float Damping = 2;    ///< Share of the remaining way per second.
    float ZoomIn = 8;     ///< The distance with no point of interest.
    float ZoomOut = 16;   ///< The distance with the point of interest MaxOffset away.
    float MaxOffset = 6;  ///< The longest shift towards the point of interest.
    float Fov = 60;
    float CursorPlaneHeight = 0;  ///< How far below the target the cursor plane lies.
    LayerMask WorldRayastLayerMask = 0;
    bool IgnoreTimeScale = false;
    Vector3 CustomOffset{};  ///< Turned with the camera's heading.
    bool IgnoreCustomOffset = false;
    std::optional<Vector3> PointOfInterest;

    /// False, with a zero position, unless the ray meets the plane ahead of its origin.
    static bool PlaneRayIntersection(const Plane& plane, const Ray& ray, Vector3& intersectPosition);

    /// Jumps instead of gliding.
    void FastUpdate();

    const Ref<Camera>& GetCamera() const { return m_Camera; }
    /// The present distance from the target.
    float Zoom() const { return CurrentFraming().Zoom; }

    /// The camera's heading, and its axes on the ground.
    Quaternion ScreenSpace() const { return m_Heading; }
    Vector3 ScreenForward() const { return m_Heading * Axis::Forward; }
    Vector3 ScreenRight() const { return m_Heading * Axis::Right; }

    /// In screen pixels, with z 0.
    Vector3 CursorScreenPosition() const { return m_CursorScreenPosition; }
    const Ray& CursorScreenRay() const { return m_CursorScreenRay; }
    /// What the pointer's ray hits, or its far end.
    Vector3 RaycastWorldPosition() const { return m_RaycastWorldPosition; }
    /// Where that ray meets the cursor plane, or else RaycastWorldPosition.
    Vector3 CursorPlanePosition() const { return m_CursorPlanePosition; }

protected:
    /// How the camera stands to its target in this frame.
    struct Framing {
        float Around;
        float Look;
        float Zoom;
        float FieldOfView;
        float Preview;
        float OffsetDamping;
        bool LimitsStep;  ///< A step longer than MaxOffset is shortened by that much.
    };

    void OnCreate() override;
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// The pointer, in screen pixels.
    virtual Vector3 HandleMousePosition();

    virtual Framing CurrentFraming() const = 0;
    virtual void ResetFraming() = 0;
    /// One frame of smoothing.
    virtual void AdvanceFraming(float zoomTarget) = 0;
    virtual void JumpToZoom(float zoom) = 0;

    /// The share of the remaining way that this frame covers at a rate.
    float FrameShare(float rate) const;

private:
    enum class Motion : uint8_t { Glide, Jump };

    void UpdateInterestOffset();
    void ClampZooms();
    float ZoomTarget() const;
    void UpdateCamera(Motion motion);
    void UpdateCursorPlanePosition();
    void UpdateOffset(float share);
    Vector3 Lead(float preview) const;
    Vector3 LimitStep(Vector3 position) const;

    Ref<Camera> m_Camera;
    CameraLimits m_Limits;
    Ref<Transform> m_PreviousTarget;
    std::optional<Vector3> m_PreviousPosition;
    Quaternion m_Heading{};
    Vector3 m_InterestOffset{};
    Vector3 m_Offset{};  ///< The point of interest's and the custom one together, smoothed.

    Vector3 m_CursorScreenPosition{};
    Ray m_CursorScreenRay{};
    Vector3 m_RaycastWorldPosition{};
    Vector3 m_CursorPlanePosition{};
};

}  // namespace Thalor::Framework
