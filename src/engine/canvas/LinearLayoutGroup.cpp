/*
 * Lays children out in a line: sums what they ask for along one axis, then hands out positions and
 * sizes within the room given. Measuring and placing along the line share SizeOf, so they agree on
 * what a child asks for. On a controlled axis leftover room resizes children; otherwise it shifts
 * them.
 */
#include "engine/canvas/LinearLayoutGroup.h"

namespace Thalor::Engine {

float LinearLayoutGroup::ContentSize(int axis) const
{
    const std::span members = Members();
    float sum = 0;
    float largest = 0;
    for (const RectTransform* child : members) {
        const float size = SizeOf(*child, axis);
        sum += size;
        largest = std::max(largest, size);
    }
    // Three children of 100 with a Spacing of 10 ask for 320. The empty check keeps the unsigned
    // size() - 1 from wrapping round.
    return axis == m_LineAxis && !members.empty() ? sum + Spacing * float(members.size() - 1) : largest;
}

void LinearLayoutGroup::PlaceChildren(int axis, float room)
{
    if (axis == m_LineAxis)
        PlaceAlong(room);
    else
        PlaceAcross(axis, room);
}

float LinearLayoutGroup::SizeOf(const RectTransform& child, int axis) const
{
    return Controls(axis) ? PreferredSizeOf(child, axis) : OwnSizeOf(child, axis);
}

float LinearLayoutGroup::WeightOf(const RectTransform& child) const
{
    const auto* element = GetEnabled<LayoutElement>(child.GetObject());
    return std::max(element ? element->Flexible[m_LineAxis] : 0.0f, ExpandChildren ? 1.0f : 0.0f);
}

void LinearLayoutGroup::PlaceAlong(float room)
{
    const int axis = m_LineAxis;
    const std::span members = Members();
    float asked = 0;
    float weights = 0;
    for (const RectTransform* child : members) {
        asked += SizeOf(*child, axis);
        weights += WeightOf(*child);
    }

    float spare = room - asked - Spacing * (float(members.size()) - 1);
    float shrink = 1;
    float sparePerWeight = 0;
    // Children asking for 250 in a room of 200, without spacing, are scaled by 1 - 50 / 250 = 0.8.
    // Gaps are not scaled. The exchange zeroes spare, so the alignment below has nothing left to
    // share out.
    if (Controls(axis) && spare < 0 && asked > 0)
        shrink = std::max(1 + std::exchange(spare, 0) / asked, 0.0f);
    else if (Controls(axis) && weights > 0)
        sparePerWeight = std::exchange(spare, 0) / weights;

    const bool isReversed = RightToLeft && axis == 0;
    // Uncontrolled children can leave spare below zero; centred, they then stick out equally at
    // both ends.
    float start = spare * SpareShare(ChildAlignment)[axis];
    for (size_t i = 0; i < members.size(); ++i) {
        RectTransform& child = *members[isReversed ? members.size() - 1 - i : i];
        const float size = SizeOf(child, axis) * shrink + WeightOf(child) * sparePerWeight;
        PlaceChild(child, axis, start, size);
        start += size + Spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(int axis, float room)
{
    for (RectTransform* child : Members()) {
        const float size = Controls(axis) ? room : OwnSizeOf(*child, axis);
        PlaceChild(*child, axis, (room - size) * SpareShare(ChildAlignment)[axis], size);
    }
}

}  // namespace Thalor::Engine
