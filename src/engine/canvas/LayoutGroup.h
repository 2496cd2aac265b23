#pragma once

#include "engine/canvas/UiComponent.h"

namespace Thalor::Engine {

/// Tells the layout group of the parent how to treat this element.
class LayoutElement : public UiComponent {
public:
    std::optional<float> PreferredWidth;
    std::optional<float> PreferredHeight;
    Vector2 Flexible;  ///< Its weights when a row or column that controls sizes shares out its spare room.
    bool IgnoreLayout = false;
};

/// Places its active children, once per frame after the LateUpdates: all widths first, then all heights.
/// Throughout, axis 0 is horizontal and axis 1 vertical.
class LayoutGroup : public UiComponent {
public:
    Edges Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    bool RightToLeft = false;  ///< Puts the first child of a row at its right end.
    bool FitWidth = false;     ///< Sizes the group itself to its children.
    bool FitHeight = false;

    /// Raised before the horizontal pass, for those who derive the group's settings from its size.
    Event<> Arranging;

    void Arrange(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The room that the children ask for, without the padding.
    virtual float ContentSize(int axis) const = 0;
    /// `room` is the group's size without the padding.
    virtual void PlaceChildren(int axis, float room) = 0;

    /// The children that take part. Valid until the next call.
    std::span<RectTransform* const> Members() const;
    /// `start` counts from the left or the top of the padded area.
    void PlaceChild(RectTransform& child, int axis, float start, float size) const;
    /// What its LayoutElement, its own group or its graphic asks for, in that order; 0 without any.
    static float PreferredSizeOf(const RectTransform& child, int axis);
    /// The size that it keeps when the group does not control it.
    static float OwnSizeOf(const RectTransform& child, int axis);

private:
    bool Fits(int axis) const { return axis == 0 ? FitWidth : FitHeight; }
    float PreferredSize(int axis) const { return ContentSize(axis) + Padding.Total()[axis]; }

    mutable std::vector<RectTransform*> m_Members;
};

}  // namespace Thalor::Engine
