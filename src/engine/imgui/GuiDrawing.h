#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/imgui/GuiSystem.h"

namespace Thalor::Engine {

/// What the controls of the GUI pass have in common.
namespace GuiDrawing {

/// The state that a control is drawn in.
struct Look {
    bool IsHovered = false;
    bool IsHeld = false;
    bool IsOn = false;
};

/// What the mouse did to a control in this pass.
struct MouseReport {
    bool IsOver = false;   ///< And no other control holds the mouse.
    bool HasGrab = false;  ///< The left button went down on it and has not come up.
    bool WentDown = false;
    bool WasDragged = false;
    bool WasClicked = false;

    Look AsLook(bool isOn = false) const { return {IsOver, HasGrab && IsOver, isOn}; }
};

/// Takes the next control id, grabs the mouse on a press in `rect` and uses the events that belong to the grab.
MouseReport TrackMouse(const Rect& rect);

const GuiStyleState& StateOf(const GuiStyle& style, Look look);
TextFormat FormatOf(const GuiStyle& style);
Rect Inset(const Rect& rect, const Edges& edges);

void DrawBackground(const Rect& rect, const GuiStyle& style, Look look = {});
void DrawControl(const Rect& rect, const GuiContentView& content, const GuiStyle& style, Look look = {});

/// A thumb `thumbSize` large that is dragged along `track` on one axis. `share` is its place, 0..1; returns the new one
/// when the mouse moved it.
std::optional<float> SlideThumb(const Rect& track, int axis, Vector2 thumbSize, float share,
                                const GuiStyle& thumbStyle);

}  // namespace GuiDrawing

}  // namespace Thalor::Engine
