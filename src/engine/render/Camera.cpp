/*
 * Converts between world, viewport and screen points, and builds the matrices and the View used
 * for culling and drawing. The projection and the point conversions take the size of the visible
 * area from HalfExtentAt, so picking agrees with the picture. Enabling a camera enters it in the
 * list that Main searches, and disabling takes it out.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Thalor::Engine {

Camera* Camera::Main()
{
    for (Camera* camera : Graphics::Get().Contents().Cameras)
        if (camera->GetObject().Tag == MainTag)
            return camera;
    return nullptr;
}

int Camera::PixelWidth() const
{
    return TargetTexture ? TargetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const
{
    return TargetTexture ? TargetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const
{
    return float(PixelWidth()) / float(PixelHeight());
}

Matrix4 Camera::ViewMatrix() const
{
    // The conjugate undoes a unit rotation. The world is first moved by the negative position,
    // then rotated; the object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::ProjectionMatrix() const
{
    // A frustum is given by its extent on the near plane, while an orthographic extent is the same
    // at every distance.
    const Vector2 half = HalfExtentAt(NearClip);
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

View Camera::GetView() const
{
    const Transform& transform = GetTransform();
    const Matrix4 worldToClip = ProjectionMatrix() * ViewMatrix();
    return {worldToClip,    Frustum(worldToClip), transform.Position(), transform.Right(),
            transform.Up(), transform.Forward(),  PerspectiveExtent()};
}

bool Camera::Sees(const Bounds& box) const
{
    return GetView().Volume.Intersects(box);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const
{
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective, a point level with the eye has no extent to divide by. Behind the eye the
    // extent is negative, which mirrors x and y, so callers must check z before they use them.
    if (half.y == 0)
        return {0, 0, local.z};
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const
{
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const
{
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const
{
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(const Vector2& point) const
{
    // The slope is the sideways offset per metre ahead. Orthographic rays are parallel and differ
    // only in where they start.
    const Vector2 slope = Orthographic ? Vector2(0) : (point * 2.0f - 1.0f) * PerspectiveExtent();
    return {ViewportToWorldPoint({point, NearClip}),
            GetTransform().TransformDirection(glm::normalize(Vector3(slope, 1)))};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const
{
    return ViewportPointToRay(point / PixelSize());
}

void Camera::Render()
{
    Graphics::Get().RenderNow(*this);
}

void Camera::OnEnable()
{
    Graphics::Get().Contents().Cameras.push_back(this);
}

void Camera::OnDisable()
{
    // The list holds plain pointers, so a camera must not stay in it once disabled.
    std::erase(Graphics::Get().Contents().Cameras, this);
}

void Camera::Expose(Exposed& members)
{
    members.Field("FieldOfView", FieldOfView);
    members.Field("OrthographicSize", OrthographicSize);
    members.Field("Background", Background);
}

Vector2 Camera::PixelSize() const
{
    return {PixelWidth(), PixelHeight()};
}

Vector2 Camera::PerspectiveExtent() const
{
    // Half the visible size one metre ahead: 60 degrees gives tan 30, about 0.58, upwards, and
    // that times the aspect sideways.
    return Vector2(Aspect(), 1) * std::tan(FieldOfView * 0.5f * Math::DegToRad);
}

Vector2 Camera::HalfExtentAt(float distance) const
{
    return Orthographic ? Vector2(Aspect(), 1) * OrthographicSize : PerspectiveExtent() * distance;
}

}  // namespace Thalor::Engine
