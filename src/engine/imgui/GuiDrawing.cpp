/*
 * Tracks the mouse for controls and paints their backgrounds, pictures and text. TrackMouse ties a
 * press to a control id through GuiSystem's Grab, so later drags and the release go to that
 * control wherever the pointer is. Drawing takes place only when ReadyPainter gives a painter,
 * while ids are taken regardless. Rectangles here have y down and are flipped on their way to the
 * painter.
 */
#include "engine/imgui/GuiDrawing.h"

#include "engine/render/Texture.h"

namespace Thalor::Engine {

namespace {

/// Between a picture or a check box and the text beside it.
constexpr float ContentGap = 6;
// In multiples of the font size: a size of 16 makes a box of 20.
constexpr float CheckBoxEms = 1.25f;

/// Cuts `width` and a gap off the left of `area`, and returns the piece.
Rect TakeFromLeft(Rect& area, float width)
{
    const Rect piece{area.X, area.Y, width, area.Height};
    area = GuiDrawing::Inset(area, {.Left = width + ContentGap});
    return piece;
}

void DrawPicture(UiPainter& painter, Rect& area, const GuiContentView& content)
{
    const Vector2 size(content.Image->Width(), content.Image->Height());
    const float aspect = size.x / size.y;
    // The picture is never wider than its own pixels. One of 64 by 32 in an area of 100 by 20 gets
    // min(64, 40, 100) = 40, and so is drawn 40 by 20.
    const float width = std::min({size.x, area.Height * aspect, area.Width});
    const Rect room = content.Text.empty() ? Rect{area.Center().x - width / 2, area.Y, width, area.Height}
                                           : TakeFromLeft(area, width);
    painter.Fill(GuiSystem::Flipped(FitAspect(room, aspect)), Color::White, content.Image);
}

}  // namespace

GuiDrawing::MouseReport GuiDrawing::TrackMouse(const Rect& rect)
{
    GuiSystem& gui = GuiSystem::Get();
    GuiEvent& event = gui.Event;
    // Taken before the check below, so disabling a control does not renumber those after it.
    const GuiControlId id = gui.NextControl();
    if (!gui.Pass.IsEnabled)
        return {};

    MouseReport report;
    report.HasGrab = gui.Grab && gui.Grab->Control == id;
    // While one control holds the mouse, the others do not light up under it.
    report.IsOver = gui.IsMouseOver(rect) && (report.HasGrab || !gui.Grab);
    // Other buttons can hover but neither grab nor click.
    if (event.Button != 0)
        return report;

    if (event.Type() == GuiEventType::MouseDown && report.IsOver) {
        gui.Grab = {id, event.MousePosition - rect.Min()};
        report.HasGrab = report.WentDown = true;
    } else if (event.Type() == GuiEventType::MouseDrag && report.HasGrab) {
        report.WasDragged = true;
    } else if (event.Type() == GuiEventType::MouseUp && report.HasGrab) {
        report.HasGrab = false;
        // Letting go outside the rectangle ends the press without a click.
        report.WasClicked = report.IsOver;
    } else {
        // Returns before Use, so an event that is not this control's stays available to the next
        // ones.
        return report;
    }
    event.Use();
    return report;
}

// Held comes before on, and on before hovered. A state without a background is passed over, its
// text colour included, so a style may define just the normal one.
const GuiStyleState& GuiDrawing::StateOf(const GuiStyle& style, Look look)
{
    if (look.IsHeld && style.Active.Background)
        return style.Active;
    if (look.IsOn && style.On.Background)
        return look.IsHovered && style.OnHover.Background ? style.OnHover : style.On;
    return look.IsHovered && style.Hover.Background ? style.Hover : style.Normal;
}

TextFormat GuiDrawing::FormatOf(const GuiStyle& style)
{
    return {.Font = style.Font,
            .Size = float(style.FontSize),
            .Style = style.FontStyle,
            .Alignment = style.Alignment,
            .Wrap = style.WordWrap};
}

Rect GuiDrawing::Inset(const Rect& rect, const Edges& edges)
{
    return {rect.X + edges.Left, rect.Y + edges.Top, rect.Width - edges.Horizontal(), rect.Height - edges.Vertical()};
}

void GuiDrawing::DrawBackground(const Rect& rect, const GuiStyle& style, Look look)
{
    UiPainter* painter = GuiSystem::Get().ReadyPainter();
    const std::shared_ptr<Sprite>& background = StateOf(style, look).Background;
    // Negative edges make Inset grow the rectangle: an overflow of 3 on the left moves X from 10
    // to 7 and widens it by 3.
    if (painter && background)
        painter->DrawSliced(*background, GuiSystem::Flipped(Inset(rect, style.Overflow * -1)), Color::White);
}

void GuiDrawing::DrawControl(const Rect& rect, const GuiContentView& content, const GuiStyle& style, Look look)
{
    GuiSystem& gui = GuiSystem::Get();
    UiPainter* painter = gui.ReadyPainter();
    if (!painter)
        return;

    Rect area = Inset(rect, style.Padding);
    // A check box puts the background behind a square at the left and leaves the rest of the area
    // to the content; other styles back the whole rectangle.
    const Rect backed = style.IsCheckBox ? FitAspect(TakeFromLeft(area, float(style.FontSize) * CheckBoxEms), 1) : rect;
    DrawBackground(backed, style, look);
    if (content.Image)
        DrawPicture(*painter, area, content);
    // One layout is shared and rebuilt by each control, so it has to be painted before the next
    // Build.
    gui.ScratchText.Build(content.Text, FormatOf(style), area.Size());
    painter->DrawText(gui.ScratchText, {area.X, -area.Y}, StateOf(style, look).TextColor);
}

std::optional<float> GuiDrawing::SlideThumb(const Rect& track, int axis, Vector2 thumbSize, float share,
                                            const GuiStyle& thumbStyle)
{
    GuiSystem& gui = GuiSystem::Get();
    const float travel = track.Size()[axis] - thumbSize[axis];
    Vector2 corner = track.Center() - thumbSize / 2.0f;
    // A track of 200 with a thumb of 50 has a travel of 150, so a share of 0.5 puts the thumb 75
    // from the start.
    corner[axis] = track.Min()[axis] + travel * share;
    const Rect thumb = Rect::FromCorners(corner, corner + thumbSize);

    // A thumb may be thicker than its track, and the parts that stick out must take the press too.
    const Rect reach = Rect::FromCorners(glm::min(track.Min(), thumb.Min()), glm::max(track.Max(), thumb.Max()));
    const MouseReport mouse = TrackMouse(reach);
    DrawBackground(thumb, thumbStyle, {.IsHovered = mouse.IsOver, .IsHeld = mouse.HasGrab});

    const Vector2 pointer = gui.Event.MousePosition;
    // Replaces the offset from TrackMouse, which counts from the corner of the reach. A press on
    // the thumb keeps hold of that point; one beside it brings the thumb's middle to the pointer.
    if (mouse.WentDown)
        gui.Grab->Offset = thumb.Contains(pointer) ? pointer - corner : thumbSize / 2.0f;
    if (!mouse.WentDown && !mouse.WasDragged)
        return std::nullopt;
    // Undoes the placing above: a pointer 100 along the track, held 25 into the thumb, gives 75 of
    // 150, or 0.5.
    return Math::InverseLerp(0, std::max(travel, 0.0f), (pointer - gui.Grab->Offset - track.Min())[axis]);
}

}  // namespace Thalor::Engine
