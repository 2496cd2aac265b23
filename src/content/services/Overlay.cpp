/*
 * Builds the hidden frame that service overlays share and notes its root in a run-wide list, which
 * IsOverlayShown searches for an active one.
 */
#include "content/services/Overlay.h"

namespace Thalor::Content {

using namespace Kit;

namespace {

RunWide<std::vector<Ref<SceneObject>>> g_Overlays;

}  // namespace

OverlayParts AddOverlay(Node canvas, std::string name, std::string_view titleKey, Vector2 size)
{
    SceneObject& root = Hidden(Group(canvas, std::move(name)));
    // Drops the roots that are gone by now, so that the list does not grow with each overlay
    // built.
    std::erase_if(*g_Overlays, [](const Ref<SceneObject>& overlay) { return !overlay; });
    g_Overlays->emplace_back(root);
    Shade(root);
    UiImage& panel = Panel(root, At::Center(0, -8, size.x, size.y));
    return {root, Group(panel, "Body", At::Fill(44, 56, 44, 108)), Ribbon(panel, titleKey, At::Top(0, -30, 460, 68)),
            Button(panel, "OK", At::Bottom(0, 28, 210, 64), Look::Primary)};
}

bool IsOverlayShown()
{
    // A root may have gone since the last cleanup, so each reference is tested before use.
    return std::ranges::any_of(
        *g_Overlays, [](const Ref<SceneObject>& overlay) { return overlay && overlay->IsActiveInHierarchy(); });
}

}  // namespace Thalor::Content
