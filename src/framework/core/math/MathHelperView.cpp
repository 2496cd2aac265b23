/*
 * Relates distance to visible size for cameras, and gives screen rectangles of canvas elements.
 * The perspective functions all come down to FrustumHeightAtDistance; widths go through the
 * aspect, and the camera overloads just supply the camera's own values.
 */
#include "framework/core/math/MathHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Thalor::Framework::MathHelper {

float FrameFrustumHeight(float fieldOfView, float frustumHeight)
{
    // Visible height grows in proportion to distance, so the height at distance 1 is enough to
    // invert it. At 90 degrees that height is 2, and an object 4 high fills the view at distance
    // 2.
    return frustumHeight / FrustumHeightAtDistance(fieldOfView, 1);
}

float FrameFrustumHeight(const Camera& camera, float frustumHeight)
{
    return FrameFrustumHeight(camera.FieldOfView, frustumHeight);
}

float FrameFrustumWidth(float fieldOfView, float aspect, float frustumWidth)
{
    return FrameFrustumHeight(fieldOfView, frustumWidth / aspect);
}

float FrameFrustumWidth(const Camera& camera, float frustumWidth)
{
    return FrameFrustumWidth(camera.FieldOfView, camera.Aspect(), frustumWidth);
}

float FrustumHeightAtDistance(float fieldOfView, float distance)
{
    return std::tan(fieldOfView * 0.5f * Math::DegToRad) * distance * 2;
}

float FrustumHeightAtDistance(const Camera& camera, float distance)
{
    return FrustumHeightAtDistance(camera.FieldOfView, distance);
}

float FrustumWidthAtDistance(float fieldOfView, float aspect, float distance)
{
    return FrustumHeightAtDistance(fieldOfView, distance) * aspect;
}

float FrustumWidthAtDistance(const Camera& camera, float distance)
{
    return FrustumWidthAtDistance(camera.FieldOfView, camera.Aspect(), distance);
}

float OrthographicWidth(float orthographicSize, float screenWidth, float screenHeight)
{
    // The size is half the visible height, hence the 2: size 5 on a 1920 by 1080 screen gives
    // about 17.8.
    return orthographicSize * screenWidth / screenHeight * 2;
}

float OrthographicWidth(const Camera& camera)
{
    // Uses the screen's proportions, not the camera's Aspect.
    return OrthographicWidth(camera.OrthographicSize, float(Screen::Width()), float(Screen::Height()));
}

Rect GetScreenRect(const RectTransform& rectTransform)
{
    return Screen::FlipY(rectTransform.ScreenRect());
}

}  // namespace Thalor::Framework::MathHelper
