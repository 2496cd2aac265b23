/*
 * Drives the canvases through each frame. BeforeUpdate reacts to a new screen size and then routes
 * the pointer, AfterLateUpdate runs the layouts, and Draw paints the overlays, while world
 * canvases are painted from the PaintingWorld event. All painting goes through one shared
 * UiPainter, and both modes are sorted into one shared list.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <ranges>

namespace Thalor::Engine {

namespace {

int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

CanvasSystem::CanvasSystem() : m_ScreenSize(Screen::Size())
{
    Graphics::Get().PaintingWorld.Add(this, &CanvasSystem::PaintWorld);
}

template <class RankOf>
auto CanvasSystem::SortedCanvases(CanvasMode mode, RankOf&& rankOf) -> std::span<const Ranked<Canvas>>
{
    // The returned span looks into this shared list, which the next call refills, so a caller must
    // finish with it before asking again.
    m_SortedCanvases.clear();
    for (Canvas* canvas : m_Canvases)
        if (canvas->Mode == mode)
            m_SortedCanvases.push_back({canvas, {rankOf(*canvas), m_SortedCanvases.size()}});
    // The index breaks ties by order of enabling: sort orders 1, 0, 1 rank as {1, 0}, {0, 1}, {1,
    // 2}, so the second canvas comes first and the third last.
    std::ranges::sort(m_SortedCanvases, {}, &Ranked<Canvas>::Rank);
    return m_SortedCanvases;
}

auto CanvasSystem::Overlays() -> std::span<const Ranked<Canvas>>
{
    return SortedCanvases(CanvasMode::Overlay, [](const Canvas& canvas) { return float(canvas.SortOrder); });
}

void CanvasSystem::BeforeUpdate()
{
    // The exchange stores the new size while the old one is compared, so a change is handled once.
    if (std::exchange(m_ScreenSize, Screen::Size()) != Screen::Size())
        for (const auto& overlay : Overlays())
            RectTransform::MarkChanged(overlay.Item->GetObject());
    m_Pointer.RouteFrame();
}

void CanvasSystem::AfterLateUpdate()
{
    RunLayouts();
    m_Glyphs.Trim();
}

void CanvasSystem::Draw()
{
    if (!Screen::IsDrawing())
        return;
    for (const auto& overlay : Overlays()) {
        // The painter is shared, so the quads of one canvas are handed on before Begin starts the
        // next.
        m_Painter.Begin(true);
        CanvasTree::Paint(*overlay.Item, m_Painter);
        for (const UiPainter::Quad& quad : m_Painter.Quads())
            Graphics::Get().ScreenPainter().Draw(quad.Image, quad.Corners);
    }
}

/// Outer groups go first, since they give the inner ones their size.
void CanvasSystem::RunLayouts()
{
    m_SortedGroups.clear();
    for (LayoutGroup* group : m_Groups)
        m_SortedGroups.push_back({group, {float(DepthOf(group->GetObject())), m_SortedGroups.size()}});
    // Groups of equal depth keep the order in which they were added. The loops below finish axis 0
    // for every group before axis 1 starts.
    std::ranges::sort(m_SortedGroups, {}, &Ranked<LayoutGroup>::Rank);

    // By index, because whoever hears of a group's pass may ask for another run.
    for (const int axis : {0, 1})
        for (size_t i = 0; i < m_SortedGroups.size(); ++i)
            m_SortedGroups[i].Item->Arrange(axis);
}

SceneObject* CanvasSystem::ElementAt(Vector2 screenPosition)
{
    // Overlays come from the bottom up, so the reversed walk meets the topmost first and can stop
    // at the first hit.
    for (const auto& overlay : Overlays() | std::views::reverse)
        if (SceneObject* element = CanvasTree::ElementAt(*overlay.Item, screenPosition))
            return element;
    return nullptr;
}

void CanvasSystem::PaintWorld(Camera& camera, Painter& painter)
{
    const Vector3 eye = camera.GetTransform().Position();
    // Negated so that the farthest sorts first: distances 10 and 3 rank as -10 and -3, and the
    // nearer canvas is painted over the farther.
    const auto nearness = [&](const Canvas& canvas) { return -glm::distance(canvas.GetTransform().Position(), eye); };
    for (const auto& [canvas, rank] : SortedCanvases(CanvasMode::World, nearness)) {
        if ((camera.CullingMask & MaskOf(canvas->GetObject().Layer())) == 0)
            continue;
        m_Painter.Begin(false);
        CanvasTree::Paint(*canvas, m_Painter);
        for (const UiPainter::Quad& quad : m_Painter.Quads()) {
            Painter::Quad corners = quad.Corners;
            // The quads are in the canvas's space. A copy is carried into the world through the
            // Transform.
            for (PaintVertex& corner : corners)
                corner.Position = canvas->GetTransform().TransformPoint(corner.Position);
            painter.Draw(quad.Image, corners);
        }
    }
}

}  // namespace Thalor::Engine
