#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Thalor::Engine {

/// Children one after another. They keep the size in their SizeDelta unless the group controls it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;

    /// Along the line, a controlled child gets its preferred size and its share of the spare room, and all shrink
    /// alike when room is short. Across the line it fills the group.
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ExpandChildren = false;  ///< Counts every child as flexible.

protected:
    explicit LinearLayoutGroup(int lineAxis) : m_LineAxis(lineAxis) {}

    float ContentSize(int axis) const override;
    void PlaceChildren(int axis, float room) override;

private:
    bool Controls(int axis) const { return axis == 0 ? ControlChildWidth : ControlChildHeight; }
    float SizeOf(const RectTransform& child, int axis) const;
    float WeightOf(const RectTransform& child) const;
    void PlaceAlong(float room);
    void PlaceAcross(int axis, float room);

    int m_LineAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Thalor::Engine
