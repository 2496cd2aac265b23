#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/TextAnchor.h"
#include "engine/core/Color.h"

namespace Thalor::Engine {

class Font;

/// A control's look in one state.
struct GuiStyleState {
    std::shared_ptr<Sprite> Background;  ///< Drawn sliced.
    Color TextColor = Color::White;
};

/// How a control is drawn. Lengths are in screen pixels. A state without a background takes the look of the plainer
/// state: OnHover that of On, and the others that of Normal.
struct GuiStyle {
    GuiStyleState Normal;
    GuiStyleState Hover;
    GuiStyleState Active;  ///< Held down.
    GuiStyleState On;      ///< Checked, chosen, or being typed into.
    GuiStyleState OnHover;

    std::shared_ptr<Engine::Font> Font;  ///< None is the default font.
    int FontSize = 16;
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool WordWrap = false;

    Edges Padding;         ///< Between the control's rectangle and its content.
    Edges Overflow;        ///< How far the background reaches beyond the rectangle.
    float FixedWidth = 0;  ///< Of a thumb, a scroll bar or a slider's track; 0 takes what there is.
    float FixedHeight = 0;
    bool IsCheckBox = false;  ///< The background is a square left of the content, as high as the text.
};

/// A style for each kind of control.
struct GuiSkin {
    GuiStyle Box;
    GuiStyle Label;
    GuiStyle Button;
    GuiStyle Toggle;
    GuiStyle TextField;
    GuiStyle TextArea;
    GuiStyle Window;
    GuiStyle HorizontalSlider;
    GuiStyle HorizontalSliderThumb;
    GuiStyle VerticalSlider;
    GuiStyle VerticalSliderThumb;
    GuiStyle HorizontalScrollbar;
    GuiStyle VerticalScrollbar;
    GuiStyle ScrollbarThumb;

    /// A new copy of the built-in skin, to use as it is or to change.
    static std::shared_ptr<GuiSkin> CreateDefault();
};

}  // namespace Thalor::Engine
