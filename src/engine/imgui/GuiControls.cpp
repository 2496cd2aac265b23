/*
 * Implements pictures, buttons and sliders on top of GuiDrawing. A control that reacts to the
 * mouse first has it tracked, then draws itself from that report, and finally turns the report
 * into its return value. No values are stored here: the caller passes the current one in and keeps
 * what comes back. Null styles are replaced by the skin's before the shared helpers see them.
 */
#include "engine/imgui/Gui.h"

#include "engine/imgui/GuiDrawing.h"
#include "engine/render/Texture.h"

namespace Thalor::Engine::Gui {

using namespace GuiDrawing;

namespace {

constexpr float GridGap = 4;

/// A fixed length of a style, where 0 takes what there is.
float FixedOr(float fixed, float available)
{
    return fixed > 0 ? fixed : available;
}

float Slider(const Rect& rect, int axis, float value, float from, float to, const GuiStyle& track,
             const GuiStyle& thumb)
{
    // The groove is centred in the rectangle: a fixed height of 4 in a rectangle 20 high leaves 8
    // above and below.
    const Vector2 groove(FixedOr(track.FixedWidth, rect.Width), FixedOr(track.FixedHeight, rect.Height));
    DrawBackground(Rect::FromCorners(rect.Center() - groove / 2.0f, rect.Center() + groove / 2.0f), track);

    const float thickness = rect.Size()[1 - axis];
    const Vector2 thumbSize(FixedOr(thumb.FixedWidth, thickness), FixedOr(thumb.FixedHeight, thickness));
    const std::optional<float> moved = SlideThumb(rect, axis, thumbSize, Math::InverseLerp(from, to, value), thumb);
    // The ends may run backwards, as with 10 at the top and 0 at the bottom, where a share of 0.25
    // gives 7.5. The clamp therefore sorts them first, and it also corrects a value that nobody
    // dragged.
    return moved ? Math::Lerp(from, to, *moved) : Math::Clamp(value, std::min(from, to), std::max(from, to));
}

MouseReport PressableControl(const Rect& rect, const GuiContentView& content, const GuiStyle& style, bool isOn)
{
    const MouseReport mouse = TrackMouse(rect);
    DrawControl(rect, content, style, mouse.AsLook(isOn));
    return mouse;
}

}  // namespace

void Box(const Rect& rect, const GuiContentView& content, const GuiStyle* style)
{
    DrawControl(rect, content, style ? *style : Skin().Box);
}

void Label(const Rect& rect, const GuiContentView& content, const GuiStyle* style)
{
    DrawControl(rect, content, style ? *style : Skin().Label);
}

void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, ScaleMode mode, bool alphaBlend,
                 float aspect)
{
    if (!texture)
        return;
    if (aspect <= 0)
        aspect = float(texture->Width()) / float(texture->Height());

    constexpr Rect Whole{0, 0, 1, 1};
    // Cropping narrows the part of the texture instead of the rectangle. A rectangle of 200 by 100
    // and a square texture give a ratio of 2, so the full width but half the height is shown.
    const Rect uv = mode == ScaleMode::ScaleAndCrop ? FitAspect(Whole, rect.Width / rect.Height / aspect) : Whole;
    DrawTexturePart(mode == ScaleMode::ScaleToFit ? FitAspect(rect, aspect) : rect, texture, uv, alphaBlend);
}

void DrawTexturePart(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv, bool alphaBlend)
{
    UiPainter* painter = GuiSystem::Get().ReadyPainter();
    if (!painter || !texture)
        return;
    // The tint's alpha would let the background through both fills, so it is set to 1. The black
    // lies under the texture's own transparent parts.
    if (!alphaBlend) {
        painter->Tint.A = 1;
        painter->Fill(GuiSystem::Flipped(rect), Color::Black);
    }
    painter->Fill(GuiSystem::Flipped(rect), Color::White, texture, uv);
}

bool Button(const Rect& rect, const GuiContentView& content, const GuiStyle* style)
{
    return PressableControl(rect, content, style ? *style : Skin().Button, false).WasClicked;
}

bool RepeatButton(const Rect& rect, const GuiContentView& content, const GuiStyle* style)
{
    // Goes false while the pointer is off the button and true again when it returns, since the
    // grab outlasts the leaving.
    return PressableControl(rect, content, style ? *style : Skin().Button, false).AsLook().IsHeld;
}

bool Toggle(const Rect& rect, bool value, const GuiContentView& content, const GuiStyle* style)
{
    // The comparison flips the value on a click: true with a click gives false, and without one
    // the value stays.
    return value != PressableControl(rect, content, style ? *style : Skin().Toggle, value).WasClicked;
}

int SelectionGrid(const Rect& rect, int selected, std::span<const GuiContent> items, int columns, const GuiStyle* style)
{
    const int count = int(items.size());
    // Also keeps zero columns from reaching the divisions below. No control id is taken on this
    // path.
    if (count == 0 || columns < 1)
        return selected;

    // Rounds up, so 7 items in 3 columns make 6 / 3 + 1 = 3 rows.
    const int rows = (count - 1) / columns + 1;
    // One gap is added because there is one fewer than there are cells. A width of 304 in 4
    // columns has a pitch of 308 / 4 = 77 and cells of 73, and 4 * 73 + 3 * 4 is 304 again.
    const Vector2 pitch = (rect.Size() + GridGap) / Vector2(columns, rows);
    int chosen = selected;
    for (int index = 0; index < count; ++index) {
        const Vector2 corner = rect.Min() + pitch * Vector2(index % columns, index / columns);
        const Rect cell = Rect::FromCorners(corner, corner + pitch - GridGap);
        // The loop goes on after a click so that every item takes its id. The cells are drawn with
        // the old selection; the new one shows once the caller passes it back in.
        if (PressableControl(cell, items[size_t(index)], style ? *style : Skin().Button, index == selected).WasClicked)
            chosen = index;
    }
    return chosen;
}

int Toolbar(const Rect& rect, int selected, std::span<const GuiContent> items, const GuiStyle* style)
{
    // An empty list asks for zero columns, which SelectionGrid answers with the unchanged
    // selection.
    return SelectionGrid(rect, selected, items, int(items.size()), style);
}

float HorizontalSlider(const Rect& rect, float value, float left, float right, const GuiStyle* track,
                       const GuiStyle* thumb)
{
    return Slider(rect, 0, value, left, right, track ? *track : Skin().HorizontalSlider,
                  thumb ? *thumb : Skin().HorizontalSliderThumb);
}

float VerticalSlider(const Rect& rect, float value, float top, float bottom, const GuiStyle* track,
                     const GuiStyle* thumb)
{
    return Slider(rect, 1, value, top, bottom, track ? *track : Skin().VerticalSlider,
                  thumb ? *thumb : Skin().VerticalSliderThumb);
}

}  // namespace Thalor::Engine::Gui
