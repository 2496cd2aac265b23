/*
 * Turns the writing direction into one of two placements, or into the side from which an image
 * fills. The static UpdateAll methods go through Localization by kind, while a single component
 * reads the direction itself when it follows the language.
 */
#include "framework/ui/RtlTransform.h"

#include "engine/canvas/UiImage.h"
#include "engine/platform/Screen.h"
#include "framework/core/localization/Localization.h"

namespace Thalor::Framework::UI {

bool RtlTransform::IsCompatibleWithScreen(std::span<const float> aspectRatios)
{
    constexpr float Tolerance = 0.01f;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // 1920 x 1080 gives 1.778, which matches a listed 1.77; 1024 x 768 gives 1.333, which matches
    // neither default. An empty list matches no screen.
    return std::ranges::any_of(aspectRatios, [aspect](float listed) { return std::abs(aspect - listed) <= Tolerance; });
}

void RtlTransform::UpdateAll()
{
    Localization::UpdateAll(LocalizedKind::RtlTransform);
}

void RtlTransform::SetIsRightToLeft(bool rightToLeft)
{
    // Stored before the screen is checked, so IsRightToLeft reports the direction even where the
    // element is not moved.
    m_IsRightToLeft = rightToLeft;
    if (IsCompatibleWithScreen(AspectRatios))
        (rightToLeft ? RtlData : LtrData).ApplyTo(RectTransform::Of(GetObject()));
}

void RtlTransform::UpdateTransformFromLocalization()
{
    SetIsRightToLeft(Localization::IsRightToLeft());
}

void RtlTransform::FollowLanguage()
{
    if (IsEnabled() && !IgnoreLocalization)
        UpdateTransformFromLocalization();
}

void RtlImageFill::UpdateAll()
{
    Localization::UpdateAll(LocalizedKind::RtlImageFill);
}

void RtlImageFill::UpdateLocalization()
{
    if (auto* image = GetObject().Get<UiImage>()) {
        image->FillMethod = FillMethod::Horizontal;
        image->FillOrigin = Localization::IsRightToLeft() ? FillOrigin::Right : FillOrigin::Left;
    }
}

}  // namespace Thalor::Framework::UI
