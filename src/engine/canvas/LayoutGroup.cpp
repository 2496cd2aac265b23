/*
 * Sizes a group to its children where asked and places them along one axis at a time. Arrange
 * drives a pass through the ContentSize and PlaceChildren of the derived group, which in turn use
 * the helpers here to list, measure and place children. Groups register with the CanvasSystem
 * while enabled.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiGraphic.h"

namespace Thalor::Engine {

void LayoutGroup::Arrange(int axis)
{
    // Raised before the size and settings are read, so that changes made by its handlers count in
    // this pass.
    if (axis == 0)
        Arranging.Raise();

    RectTransform& rect = GetRect();
    Vector2 size = rect.Size();
    if (Fits(axis)) {
        const float wanted = PreferredSize(axis);
        Vector2 sizeDelta = rect.SizeDelta();
        // SizeDelta changes by the difference rather than being set, since with stretched anchors
        // it is not the size itself. Growing from 200 to 260 turns a delta of -20 into 40. The
        // exchange also updates `size`, which PlaceChildren's room is taken from.
        sizeDelta[axis] += wanted - std::exchange(size[axis], wanted);
        rect.SetSizeDelta(sizeDelta);
    }
    PlaceChildren(axis, size[axis] - Padding.Total()[axis]);
}

void LayoutGroup::OnEnable()
{
    CanvasSystem::Get().Add(*this);
}

void LayoutGroup::OnDisable()
{
    CanvasSystem::Get().Remove(*this);
}

std::span<RectTransform* const> LayoutGroup::Members() const
{
    // Each call refills the same vector, so a loop over the result must not call anything that
    // asks for the members again.
    m_Members.clear();
    for (SceneObject* child : GetObject().Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        const auto* element = GetEnabled<LayoutElement>(*child);
        if (!element || !element->IgnoreLayout)
            m_Members.push_back(&RectTransform::Of(*child));
    }
    return m_Members;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) const
{
    Vector2 position = child.AnchoredPosition();
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    if (axis == 0)
        position.x = Padding.Left + start + size * child.Pivot().x;
    else
        position.y = -(Padding.Top + start + size * (1 - child.Pivot().y));

    constexpr Vector2 TopLeft{0, 1};
    // With both anchors on one point, SizeDelta is the size itself and the position counts from
    // the parent's top left corner.
    child.SetAnchors(TopLeft, TopLeft);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

float LayoutGroup::PreferredSizeOf(const RectTransform& child, int axis)
{
    const SceneObject& object = child.GetObject();
    // An element that sets no preference for this axis falls through to the group or the graphic;
    // a preference of 0 is still taken.
    if (const auto* element = GetEnabled<LayoutElement>(object))
        if (const std::optional<float> size = axis == 0 ? element->PreferredWidth : element->PreferredHeight)
            return *size;
    if (const auto* group = GetEnabled<LayoutGroup>(object))
        return group->PreferredSize(axis);
    // The height of a graphic can depend on its width, so the vertical pass reads the width that
    // the horizontal one has set. The width itself is asked for without a limit.
    if (const auto* graphic = GetEnabled<UiGraphic>(object))
        return graphic->PreferredSize(axis == 0 ? Math::Infinity : child.SizeDelta().x)[axis];
    return 0;
}

float LayoutGroup::OwnSizeOf(const RectTransform& child, int axis)
{
    const auto* group = GetEnabled<LayoutGroup>(child.GetObject());
    // A nested group that fits itself is asked directly, since its SizeDelta changes only when its
    // own Arrange runs.
    return group && group->Fits(axis) ? group->PreferredSize(axis) : child.SizeDelta()[axis];
}

}  // namespace Thalor::Engine
