#include "framework/dynamics/ExplosionUIIndicator.h"

#include "engine/imgui/Gui.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Dynamics {
namespace {

constexpr float FrontPlaneDistance = 0.2f;
constexpr float SizePerScreenPixel = 0.1f;
/// How far inside the edge the two stand, in icon sizes.
constexpr float IconInset = 1.1f;
constexpr float ArrowInset = 0.5f;

Rect GuiSquareAround(Vector2 screenPoint, float size)
{
    const Vector2 guiPoint = Screen::FlipY(screenPoint);
    return {guiPoint.x - size / 2, guiPoint.y - size / 2, size, size};
}

}  // namespace

Vector3 ExplosionUIIndicator::PlayerPosition() const
{
    const Camera* camera = Camera::Main();
    return camera ? camera->GetTransform().Position() : Vector3(0);
}

Vector2 ExplosionUIIndicator::ScreenPosition(const Camera& camera) const
{
    // A point behind the camera would be projected to the wrong side.
    const Transform& eye = camera.GetTransform();
    const Plane front = Plane::Through(eye.Position() + eye.Forward() * FrontPlaneDistance, eye.Forward());
    Vector3 position = GetTransform().Position();
    if (front.SignedDistance(position) <= 0)
        position = MathHelper::ProjectPointOnPlane(front, position);
    return Vector2(camera.WorldToViewportPoint(position)) * Screen::Size();
}

void ExplosionUIIndicator::Update()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const float distance = glm::distance(GetTransform().Position(), PlayerPosition());
    m_Layout.Tint = Math::Lerp(NearColor, FarColor, MaxDistance > 0 ? distance / MaxDistance : 1);

    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const float size = SizeFactor * (screen.Width + screen.Height) * SizePerScreenPixel;
    const Vector2 point = ScreenPosition(*camera);
    if (screen.Contains(point)) {
        m_Layout.Icon = GuiSquareAround(point, size);
        m_Layout.Arrow.reset();
        return;
    }
    const Vector2 edge = MathHelper::IntersectRectWithRayFromCenter(screen, point);
    const Vector2 inward = Math::Normalized(screen.Center() - point);
    m_Layout.Icon = GuiSquareAround(edge + inward * IconInset * size, size);
    m_Layout.Arrow = GuiSquareAround(edge + inward * ArrowInset * size, size / 2);
    m_Layout.ArrowRotation = std::atan2(inward.x, inward.y) * Math::RadToDeg;
}

void ExplosionUIIndicator::OnGui()
{
    if (Global::IsGamePaused || Global::CutSceneEnable)
        return;
    Gui::SetColor(m_Layout.Tint);
    if (Explosion)
        Gui::DrawTexture(m_Layout.Icon, Explosion);
    if (Arrow && m_Layout.Arrow) {
        Gui::RotateAround(m_Layout.ArrowRotation, m_Layout.Arrow->Center());
        Gui::DrawTexture(*m_Layout.Arrow, Arrow);
    }
}

}  // namespace Thalor::Framework::Dynamics
