#pragma once

#include "framework/core/localization/ILocalized.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Framework::UI {

/// Gives its element one of two placements, by the writing direction. It applies it again whenever it is enabled.
class RtlTransform : public Component, public ILocalized {
public:
    std::vector<float> AspectRatios{1.77f, 1.6f};  ///< On other screens the element stays where it is.
    bool IgnoreLocalization = false;               ///< Leaves the direction to whoever calls SetIsRightToLeft.
    TransformData RtlData;
    TransformData LtrData;

    /// Whether the view's width over its height is within 0.01 of one of these.
    static bool IsCompatibleWithScreen(std::span<const float> aspectRatios);
    static void UpdateAll();

    bool IsRightToLeft() const { return m_IsRightToLeft; }
    /// Applies the placement, also when the value stays the same.
    void SetIsRightToLeft(bool rightToLeft);
    /// Even with IgnoreLocalization.
    void UpdateTransformFromLocalization();

    LocalizedKind Kind() const override { return LocalizedKind::RtlTransform; }
    void FollowLanguage() override;

protected:
    void OnEnable() override { FollowLanguage(); }
    void Start() override { FollowLanguage(); }

private:
    bool m_IsRightToLeft = false;
};

/// Makes the image of its object fill from the side at which reading starts.
class RtlImageFill : public Component, public ILocalized {
public:
    static void UpdateAll();
    void UpdateLocalization();

    LocalizedKind Kind() const override { return LocalizedKind::RtlImageFill; }
    void FollowLanguage() override { UpdateLocalization(); }

protected:
    void OnEnable() override { UpdateLocalization(); }
};

}  // namespace Thalor::Framework::UI
