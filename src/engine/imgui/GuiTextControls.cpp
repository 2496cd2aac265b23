/*
 * Implements the single-line, password and multi-line text controls, which differ only in their
 * options and default style. EditText does the work for all three: a press takes the focus and
 * places the caret, a repaint draws, and a key press edits the text if the control has the focus.
 * The editor and the laid-out text are shared through GuiSystem, so limits and layout are set up
 * again whenever a control needs them.
 */
#include "engine/imgui/Gui.h"

#include "engine/imgui/GuiDrawing.h"

namespace Thalor::Engine::Gui {

using namespace GuiDrawing;

namespace {

/// Room beside the text for a caret at either end.
constexpr Edges CaretRoom{.Left = -2, .Right = -2};

struct TextOptions {
    int MaxLength = 0;
    char32_t Mask = 0;
    bool IsMultiline = false;
};

/// A text laid out in its control.
struct PlacedText {
    // Refers to the shared ScratchText, so the next call to Place overwrites it.
    const TextLayout& Layout;
    Vector2 TopLeft;
};

PlacedText Place(const std::string& text, const Rect& area, const GuiStyle& style, char32_t mask, bool isFocused)
{
    GuiSystem& gui = GuiSystem::Get();
    TextFormat format = FormatOf(style);
    // Markup typed by the player is shown as typed.
    format.RichText = false;
    // The mask goes to the layout alone, and the string keeps its real characters.
    format.Mask = mask;
    gui.ScratchText.Build(text, format, area.Size());
    const Vector2 slide = isFocused ? gui.ScratchText.SlideToShow(gui.Editor.CaretIn(text), area.Size()) : Vector2(0);
    // The slide moves the text back so that the caret stays in view: with the area at x = 8 and a
    // slide of 30, the text starts at -22.
    return {gui.ScratchText, area.Min() - slide};
}

/// Returns whether the text changed.
bool ApplyKey(std::string& text, const TextOptions& options)
{
    GuiSystem& gui = GuiSystem::Get();
    // The editor may last have served another field with other limits.
    gui.Editor.MaxLength = options.MaxLength;
    gui.Editor.IsMultiline = options.IsMultiline;

    // Every edit adds or removes something.
    const size_t sizeBefore = text.size();
    if (gui.Event.Character != 0) {
        gui.Editor.Type(text, gui.Event.Character);
        gui.Event.Use();
    } else if (gui.Editor.Press(text, gui.Event.Code)) {
        // A key that the editor has no use for stays unused, so later controls can still react to
        // it.
        gui.Event.Use();
    }
    // Moving the caret uses the key but leaves the size alone, and so doesn't count as a change.
    return text.size() != sizeBefore;
}

void DrawText(const std::string& text, const PlacedText& placed, const Rect& visible, Color color, bool isFocused)
{
    GuiSystem& gui = GuiSystem::Get();
    gui.OpenContainer(visible, placed.TopLeft);
    // Must be called in a drawn repaint pass, as the painter is null in any other. It is fetched
    // after the container is opened, whose origin puts the text at (0, 0).
    UiPainter& painter = *gui.ReadyPainter();
    painter.DrawText(placed.Layout, {0, 0}, color);
    if (isFocused)
        painter.DrawCaret(placed.Layout, gui.Editor.CaretIn(text), {0, 0}, color);
    gui.CloseContainer();
}

bool EditText(const Rect& rect, std::string& text, const GuiStyle& style, const TextOptions& options)
{
    GuiSystem& gui = GuiSystem::Get();
    const Rect area = Inset(rect, style.Padding);
    const MouseReport mouse = TrackMouse(rect);
    // Asks about the control that took the last id, so it comes after TrackMouse. A disabled
    // control counts as unfocused and gets no keys.
    const bool isFocused = gui.Pass.IsEnabled && gui.LastControlHasFocus();

    if (mouse.WentDown) {
        // Placed with the focus as it was before the press, so the slide matches what the player
        // saw and clicked on. Taking the focus first could shift the text under the mouse.
        const PlacedText placed = Place(text, area, style, options.Mask, isFocused);
        gui.FocusLastControl();
        gui.Editor.MoveCaret(placed.Layout.OffsetAt(gui.Event.MousePosition - placed.TopLeft));
    } else if (gui.ReadyPainter()) {
        const Look look{.IsHovered = mouse.IsOver, .IsOn = isFocused};
        DrawBackground(rect, style, look);
        DrawText(text, Place(text, area, style, options.Mask, isFocused), Inset(area, CaretRoom),
                 StateOf(style, look).TextColor, isFocused);
    }
    // Type() is Used once something has taken the event, so a key is applied at most once.
    return isFocused && gui.Event.Type() == GuiEventType::KeyDown && ApplyKey(text, options);
}

}  // namespace

bool TextField(const Rect& rect, std::string& text, int maxLength, const GuiStyle* style)
{
    return EditText(rect, text, style ? *style : Skin().TextField, {.MaxLength = maxLength});
}

bool PasswordField(const Rect& rect, std::string& text, char32_t mask, int maxLength, const GuiStyle* style)
{
    return EditText(rect, text, style ? *style : Skin().TextField, {.MaxLength = maxLength, .Mask = mask});
}

bool TextArea(const Rect& rect, std::string& text, int maxLength, const GuiStyle* style)
{
    return EditText(rect, text, style ? *style : Skin().TextArea, {.MaxLength = maxLength, .IsMultiline = true});
}

}  // namespace Thalor::Engine::Gui
