#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/imgui/GuiContent.h"
#include "engine/imgui/GuiEvent.h"
#include "engine/imgui/GuiStyle.h"

#include <functional>
#include <span>

namespace Thalor::Engine {

/// How a texture fills a rectangle.
enum class ScaleMode : uint8_t { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

struct GuiScrollOptions {
    bool AlwaysShowHorizontal = false;
    bool AlwaysShowVertical = false;
    const GuiStyle* HorizontalScrollbar = nullptr;
    const GuiStyle* VerticalScrollbar = nullptr;
};

/// Immediate-mode controls, to be called from Component::OnGui: once for each input event of the frame, then once to
/// repaint, also when nothing is drawn. Rectangles are in screen pixels from the top left, y down. A null style is the
/// skin's own. A control is known by its place in the order of calls, so make the same calls in every pass.
namespace Gui {

// The state of the pass. Each component starts with a white colour, no transform, the default skin, and enabled.

GuiEvent& CurrentEvent();

/// Lower depths are drawn over higher ones and hear events first. It is remembered for the component.
void SetDepth(int depth);

const GuiSkin& Skin();
/// Null is the default skin.
void SetSkin(std::shared_ptr<const GuiSkin> skin);

/// Multiplies all that is drawn.
Color GetColor();
void SetColor(Color color);

/// Controls drawn while this is off are faded and ignore input.
bool IsEnabled();
void SetEnabled(bool enabled);

/// Maps all that is drawn, and the mouse with it.
Affine2 GetTransform();
void SetTransform(const Affine2& transform);
/// Clockwise.
void RotateAround(float degrees, Vector2 pivot);
void ScaleAround(Vector2 scale, Vector2 pivot);

// Keyboard focus. A click gives it to a text control.

void SetNextControlName(std::string_view name);
/// The empty name takes the focus away.
void FocusControl(std::string_view name);
const std::string& FocusedControlName();

// Pictures

void Box(const Rect& rect, const GuiContentView& content = {}, const GuiStyle* style = nullptr);
void Label(const Rect& rect, const GuiContentView& content, const GuiStyle* style = nullptr);
/// Without `alphaBlend`, nothing beneath shows through. An `aspect` of 0 is the texture's own.
void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, ScaleMode mode = ScaleMode::StretchToFill,
                 bool alphaBlend = true, float aspect = 0);
/// `uv` is 0..1 from the texture's bottom left.
void DrawTexturePart(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv, bool alphaBlend = true);

// Buttons

/// True in the pass in which it is clicked.
bool Button(const Rect& rect, const GuiContentView& content, const GuiStyle* style = nullptr);
/// True in every pass in which the pointer holds it down.
bool RepeatButton(const Rect& rect, const GuiContentView& content, const GuiStyle* style = nullptr);
/// These three return the new value.
bool Toggle(const Rect& rect, bool value, const GuiContentView& content, const GuiStyle* style = nullptr);
int SelectionGrid(const Rect& rect, int selected, std::span<const GuiContent> items, int columns,
                  const GuiStyle* style = nullptr);
int Toolbar(const Rect& rect, int selected, std::span<const GuiContent> items, const GuiStyle* style = nullptr);

// Text controls edit `text` in place and return whether they changed it. A `maxLength` counts characters as the reader
// sees them (see `TextEditor`); 0 or less is no limit.

bool TextField(const Rect& rect, std::string& text, int maxLength = 0, const GuiStyle* style = nullptr);
bool PasswordField(const Rect& rect, std::string& text, char32_t mask, int maxLength = 0,
                   const GuiStyle* style = nullptr);
bool TextArea(const Rect& rect, std::string& text, int maxLength = 0, const GuiStyle* style = nullptr);

// Sliders return the new value, which lies between the two ends.

float HorizontalSlider(const Rect& rect, float value, float left, float right, const GuiStyle* track = nullptr,
                       const GuiStyle* thumb = nullptr);
float VerticalSlider(const Rect& rect, float value, float top, float bottom, const GuiStyle* track = nullptr,
                     const GuiStyle* thumb = nullptr);

// Containers cut what they hold to their rectangle and give it coordinates of its own.

/// Coordinates start at the group's top left. With no style, only the content is drawn.
void BeginGroup(const Rect& rect, const GuiContentView& content = {}, const GuiStyle* style = nullptr);
void EndGroup();

/// Shows the part of `content` that starts `scroll` from its top left corner, and returns the new scroll position.
/// A turn of the wheel, heard by EndScrollView, is returned in the next pass.
Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content, const GuiScrollOptions& options = {});
void EndScrollView(bool handleWheel = true);

/// A titled group that keeps clicks from what lies beneath. `id` tells it from the component's other windows.
/// Returns its rectangle, moved if `body` called DragWindow and the player dragged.
Rect Window(int id, const Rect& rect, const std::function<void()>& body, const GuiContentView& title,
            const GuiStyle* style = nullptr);
/// Call it last in a window's body. `handle` is in the window's coordinates; none is the whole window.
void DragWindow(std::optional<Rect> handle = std::nullopt);

}  // namespace Gui

}  // namespace Thalor::Engine
