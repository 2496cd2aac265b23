/*
 * Lays out text for painting, hit testing and measuring, and keeps the results between calls.
 * Painting and hit testing share one cached layout and one top left corner, so a click finds the
 * character that is seen there. Measuring has two caches of its own and so does not throw out the
 * shown layout.
 */
#include "engine/canvas/UiText.h"

#include "engine/canvas/UiPainter.h"

namespace Thalor::Engine {

const TextLayout& UiText::CachedLayout::For(const std::string& text, const TextFormat& format, Vector2 box)
{
    // The format starts out empty, so the first call always builds. The returned reference is to
    // the cache's own layout, which a later call with other input rebuilds in place.
    if (format != m_Format || box != m_Box || text != m_Text) {
        m_Text = text;
        m_Format = format;
        m_Box = box;
        m_Layout.Build(text, format, box);
    }
    return m_Layout;
}

const TextLayout& UiText::Layout() const
{
    return LayoutIn(RectTransform::FrameOf(GetObject()).Area);
}

size_t UiText::OffsetAt(Vector2 screenPosition) const
{
    const RectFrame frame = RectTransform::FrameOf(GetObject());
    // A position with no local point is treated as the local origin.
    const Vector2 fromCorner = frame.ToLocal(screenPosition).value_or(Vector2(0)) - TopLeftIn(frame.Area);
    return LayoutIn(frame.Area).OffsetAt({fromCorner.x, -fromCorner.y});
}

Vector2 UiText::PreferredSize(float width) const
{
    TextFormat format = Format();
    // Shrinking and alignment are switched off here, so they neither affect the measure nor cause
    // a rebuild.
    format.MinSize = 0;
    format.Alignment = TextAnchor::UpperLeft;
    format.Wrap = false;
    const Vector2 unwrapped = m_Unwrapped.For(Text, format, {}).Size();
    // Text that fits unwrapped needs no second layout.
    if (!Wrap || unwrapped.x <= width)
        return unwrapped;
    format.Wrap = true;
    return m_Wrapped.For(Text, format, {width, 0}).Size();
}

void UiText::PaintShape(UiPainter& painter, const Rect& area, Engine::Color color) const
{
    const TextLayout& layout = LayoutIn(area);
    const Vector2 topLeft = TopLeftIn(area);
    painter.DrawText(layout, topLeft, color);
    if (Caret)
        painter.DrawCaret(layout, *Caret, topLeft, color);
}

void UiText::PaintOutline(UiPainter& painter, const Rect& area, Engine::Color color, Vector2 thickness) const
{
    // The glyph outline has a single thickness, so the larger of the two is used.
    painter.DrawText(LayoutIn(area), TopLeftIn(area), color, std::max(thickness.x, thickness.y));
}

TextFormat UiText::Format() const
{
    return {.Font = Font,
            .Size = FontSize,
            .MinSize = BestFit ? std::max(MinFontSize, 1.0f) : 0,
            .LineSpacing = LineSpacing,
            .Style = FontStyle,
            .Alignment = Alignment,
            .Wrap = Wrap,
            .RichText = RichText};
}

const TextLayout& UiText::LayoutIn(const Rect& area) const
{
    return m_Shown.For(Text, Format(), area.Size());
}

Vector2 UiText::TopLeftIn(const Rect& area) const
{
    // The slide depends on the layout and the area, so painting and OffsetAt must both come
    // through here to agree.
    const Vector2 slide = Caret ? LayoutIn(area).SlideToShow(*Caret, area.Size()) : Vector2(0);
    return {area.X - slide.x, area.YMax() + slide.y};
}

}  // namespace Thalor::Engine
