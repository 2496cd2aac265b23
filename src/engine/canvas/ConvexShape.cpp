/*
 * Clips a textured polygon against one half plane at a time, carrying the texture coordinates
 * along.
 */
#include "engine/canvas/ConvexShape.h"

namespace Thalor::Engine {

std::array<HalfPlane, 4> HalfPlane::SidesOf(const Rect& rect)
{
    return {{{rect.Min(), {1, 0}}, {rect.Min(), {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Max(), {0, -1}}}};
}

ConvexShape::ConvexShape(const Rect& area, const Rect& uv)
    : m_Corners{{{area.Min(), uv.Min()},
                 {{area.X, area.YMax()}, {uv.X, uv.YMax()}},
                 {area.Max(), uv.Max()},
                 {{area.XMax(), area.Y}, {uv.XMax(), uv.Y}}}}
{}

void ConvexShape::Cut(const HalfPlane& kept)
{
    const auto depthOf = [&](const Corner& corner) { return glm::dot(kept.Normal, corner.Position - kept.Point); };
    // A shape that merely touches the line is left as it is, and so is one that is already empty.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depthOf(corner) >= 0; }))
        return;

    const auto before = m_Corners;
    const size_t count = std::exchange(m_Count, 0);
    const auto keep = [this](const Corner& corner) {
        if (m_Count < m_Corners.size())
            m_Corners[m_Count++] = corner;
    };
    for (size_t i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        // A corner exactly on the line counts as outside, but an edge reaching it from inside puts
        // it back, since t is then 1.
        if (fromDepth > 0)
            keep(from);
        if ((fromDepth > 0) != (toDepth > 0)) {
            // The share of the edge at which the depth reaches zero: depths 3 and -1 give 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Math::Lerp(from.Position, to.Position, t), Math::Lerp(from.Uv, to.Uv, t)});
        }
    }
}

}  // namespace Thalor::Engine
