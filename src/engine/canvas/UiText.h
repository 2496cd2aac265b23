#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiGraphic.h"

namespace Thalor::Engine {

/// Text, drawn left to right exactly as given. Persian must arrive shaped and reordered, each paragraph in one piece:
/// it is then wrapped from its right end. What does not fit is still drawn.
class UiText : public UiGraphic {
public:
    std::string Text;
    std::shared_ptr<Engine::Font> Font;  ///< None is the default font.
    float FontSize = 24;                 ///< In canvas units. A line is 1.3 times as high.
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    float LineSpacing = 1;
    bool Wrap = true;
    bool RichText = true;  ///< Reads `<b>` and `</b>` as marks.
    bool BestFit = false;  ///< Shrinks from FontSize as far as MinFontSize until the text fits its rectangle.
    float MinFontSize = 12;

    /// While set, a caret stands before this byte and the text slides to keep it in view. Put it under a mask.
    std::optional<size_t> Caret;

    UiText() { RaycastTarget = false; }

    /// The text as it now lies in its rectangle: the size in use, the lines, whether it fits.
    const TextLayout& Layout() const;

    /// The byte before which a caret stands nearest to a screen position.
    size_t OffsetAt(Vector2 screenPosition) const;

    /// At the full font size. Pass Math::Infinity to measure it unwrapped.
    Vector2 PreferredSize(float width) const override;

protected:
    void PaintShape(UiPainter& painter, const Rect& area, Engine::Color color) const override;
    void PaintOutline(UiPainter& painter, const Rect& area, Engine::Color color, Vector2 thickness) const override;

private:
    /// A layout that is built again only when what it was built from changes.
    class CachedLayout {
    public:
        const TextLayout& For(const std::string& text, const TextFormat& format, Vector2 box);

    private:
        TextLayout m_Layout;
        std::string m_Text;
        std::optional<TextFormat> m_Format;
        Vector2 m_Box;
    };

    TextFormat Format() const;
    const TextLayout& LayoutIn(const Rect& area) const;
    Vector2 TopLeftIn(const Rect& area) const;

    mutable CachedLayout m_Shown;
    mutable CachedLayout m_Unwrapped;
    mutable CachedLayout m_Wrapped;
};

}  // namespace Thalor::Engine
