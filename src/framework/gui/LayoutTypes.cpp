/*
 * Builds and shrinks layout rectangles, formats values as text, and keeps a Size from going
 * negative.
 */
#include "framework/gui/LayoutTypes.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Thalor::Framework::GUI {

Rect MakeRect(Orientation axis, Extent along, Extent across)
{
    // A vertical axis with `along` {10, 50} and `across` {0, 200} gives X 0, Y 10, width 200 and
    // height 50.
    if (axis == Orientation::Vertical)
        std::swap(along, across);
    return {along.Start, across.Start, along.Length, across.Length};
}

Rect Thickness::Shrink(const Rect& rect) const
{
    return {rect.X + Left, rect.Y + Top, rect.Width - Left - Right, rect.Height - Top - Bottom};
}

std::string Thickness::ToString() const
{
    return fmt::format("{},{},{},{}", Left, Top, Right, Bottom);
}

Size Size::Empty()
{
    Size empty;
    // Written straight to the member because the constructor rejects negatives; IsEmpty recognises
    // the value by its negative width.
    empty.m_Value = Vector2(-Math::Infinity);
    return empty;
}

Size::Size(float width, float height) : m_Value(width, height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Width And Height of Size can not be negative");
}

std::string Size::ToString() const
{
    return fmt::format("Width : {}, Height : {}", Width(), Height());
}

void Size::Set(float& member, float value, std::string_view name)
{
    // Checked first, so that an empty size cannot be turned into an ordinary one through one side.
    if (IsEmpty())
        throw std::logic_error("Can not modify empty size");
    if (value < 0)
        throw std::invalid_argument(fmt::format("{} of Size can not be negative", name));
    member = value;
}

}  // namespace Thalor::Framework::GUI
