#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GlyphAtlas.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/UiPainter.h"
#include "engine/core/Facility.h"

namespace Thalor::Engine {

class LayoutGroup;

/// Runs the canvases: pointer events before the Updates, layout after the LateUpdates, then drawing.
class CanvasSystem : public FacilityOf<CanvasSystem>, public Object {
public:
    CanvasSystem();

    void BeforeUpdate() override;
    void AfterLateUpdate() override;
    void Draw() override;

    /// For components, while they are enabled.
    void Add(Canvas& canvas) { m_Canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_Canvases, &canvas); }
    void Add(LayoutGroup& group) { m_Groups.push_back(&group); }
    void Remove(LayoutGroup& group) { std::erase(m_Groups, &group); }

    void RunLayouts();
    SceneObject* ElementAt(Vector2 screenPosition);

    GlyphAtlas& Glyphs() { return m_Glyphs; }

private:
    /// Something and its place in an order.
    template <class T>
    struct Ranked {
        T* Item;
        std::pair<float, size_t> Rank;
    };

    /// The canvases of one mode, by rising rank and then in the order in which they were enabled.
    template <class RankOf>
    std::span<const Ranked<Canvas>> SortedCanvases(CanvasMode mode, RankOf&& rankOf);
    /// From the bottom up.
    std::span<const Ranked<Canvas>> Overlays();
    void PaintWorld(Camera& camera, Painter& painter);

    std::vector<Canvas*> m_Canvases;
    std::vector<LayoutGroup*> m_Groups;
    std::vector<Ranked<Canvas>> m_SortedCanvases;
    std::vector<Ranked<LayoutGroup>> m_SortedGroups;
    PointerRouter m_Pointer;
    GlyphAtlas m_Glyphs;
    UiPainter m_Painter{m_Glyphs};
    Vector2 m_ScreenSize;
};

}  // namespace Thalor::Engine
