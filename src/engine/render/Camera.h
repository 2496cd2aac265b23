#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

enum class CameraClear : uint8_t {
    Sky,        ///< The environment's sky; the background colour in a scene that has none.
    Color,      ///< The background colour.
    DepthOnly,  ///< Draws over what earlier cameras drew.
};

/// Draws the scene from its object's place, looking along its forward direction.
/// Screen points are pixels of the camera's target from the bottom left, and viewport points run from 0 to 1.
/// The z of both is the distance ahead of the camera in metres, negative behind it.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    float FieldOfView = 60;  ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height of the view, in metres.
    float Depth = 0;             ///< Cameras draw by rising depth.
    LayerMask CullingMask = AllLayers;
    CameraClear Clear = CameraClear::Sky;
    Color Background{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> TargetTexture;  ///< None: the screen.

    /// The first enabled camera whose object has the tag MainTag.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    View GetView() const;
    /// Whether a box in the world meets the view frustum.
    bool Sees(const Bounds& box) const;

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// Rays start on the near clip plane.
    Ray ViewportPointToRay(const Vector2& point) const;
    Ray ScreenPointToRay(const Vector2& point) const;

    /// Draws one picture into the target now, even while disabled.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Expose(Exposed& members) override;

private:
    Vector2 PixelSize() const;
    Vector2 PerspectiveExtent() const;
    Vector2 HalfExtentAt(float distance) const;
};

}  // namespace Thalor::Engine
