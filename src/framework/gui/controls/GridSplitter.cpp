/*
 * Turns dragging a bar into new lengths for the grid cells on its two sides. A left press within
 * the grab area registers the bar with its frame, and the bar keeps no other record of the hold.
 * While it lasts, a drag inside the grid reads the rendered cell sizes, shifts room between the
 * two neighbours and writes the lengths back. A left release ends the hold, and so does a new
 * press outside the bar.
 */
#include "framework/gui/controls/GridSplitter.h"

#include "framework/gui/Frame.h"

namespace Thalor::Framework::GUI {

namespace {

constexpr float TotalStarWeight = 1000;
/// A shortfall of less than this is rounding.
constexpr float NoticedShortfall = 0.9f;

/// Gives `movement` to the cell before the splitter and takes it from the one after, as far as their limits let it.
void Balance(std::vector<float>& sizes, const GridDefinitions& cells, int index, int span, float movement)
{
    // Returns what the limits allowed: 50 with a minimum of 40 and by = -20 becomes 40 and returns
    // -10.
    const auto resize = [&](int cell, float by) {
        float& size = sizes[size_t(cell)];
        const float old = std::exchange(size, Math::Clamp(size + by, cells[cell].Min(), cells[cell].Max()));
        return size - old;
    };
    const bool hasBefore = index > 0 && index < cells.Count();
    if (hasBefore)
        movement = resize(index - 1, movement);
    if (span >= cells.Count() - index)
        return;

    // If the first cell took 20 and the second can give only 12, this is 12 - 20 = -8, and the
    // first goes back to a gain of 12.
    const float shortfall = -resize(index + span, -movement) - movement;
    if (hasBefore && std::abs(shortfall) > NoticedShortfall)
        sizes[size_t(index - 1)] += shortfall;
}

/// Fixed cells stay fixed; all the others become stars, in proportion to their sizes.
void WriteSizes(const GridDefinitions& cells, const std::vector<float>& sizes)
{
    float flexible = 0;
    for (int cell = 0; cell < cells.Count(); ++cell)
        if (!cells[cell].Length().IsAbsolute())
            flexible += sizes[size_t(cell)];

    // Flexible sizes of 100 and 300 become weights 250 and 750; when they add up to zero they are
    // left alone, since the sum is the divisor.
    for (int cell = 0; cell < cells.Count(); ++cell) {
        const float size = sizes[size_t(cell)];
        if (cells[cell].Length().IsAbsolute())
            cells[cell].SetLength(size);
        else if (flexible != 0)
            cells[cell].SetLength({size / flexible * TotalStarWeight, GridUnitType::Star});
    }
}

}  // namespace

void GridSplitter::SetParent(IControl* parent)
{
    // Checked before the base call, so a refused parent changes nothing.
    if (parent && !dynamic_cast<GridPanel*>(parent))
        throw std::logic_error("you must add GridSplitter to a Grid");
    Box::SetParent(parent);
}

void GridSplitter::HandleEvent(GuiEvent& event)
{
    if (!IsEnabled())
        return;
    // A release ends the hold even when something else has used it, or the bar would stay stuck to the pointer.
    if (HoldsMouse() && event.RawType == GuiEventType::MouseUp) {
        MouseClickEventArgs args(event, ConvertButton(event.Button));
        MouseUpEvent(args);
        if (args.Handled)
            event.Use();
        return;
    }
    if (event.IsUsed)
        return;
    const GuiEventType type = event.Type();
    if (!HoldsMouse()) {
        const bool isPress = type == GuiEventType::MouseDown && ConvertButton(event.Button) == MouseButton::Left;
        // The grab area reaches beyond the bar, so a press in it is delivered directly and not
        // through Box::HandleEvent.
        if (WantsMouseEvents && isPress && GrabArea().Contains(event.MousePosition))
            DeliverMouseEvent(event);
        Box::HandleEvent(event);
    } else if (type == GuiEventType::MouseDrag) {
        // Delivered wherever the pointer is, since a quick drag can leave the narrow bar behind.
        DeliverMouseEvent(event);
    } else if (type != GuiEventType::MouseDown) {
        Box::HandleEvent(event);
    } else if (!Contains(event.MousePosition)) {
        ReleaseMouse();
    }
}

void GridSplitter::MouseDownEvent(MouseClickEventArgs& args)
{
    if (args.Button == MouseButton::Left) {
        if (Frame* frame = OwnerFrame())
            frame->RegisterPrecedenceEvent(*this);
        args.Handled = true;
    }
    Box::MouseDownEvent(args);
}

void GridSplitter::MouseUpEvent(MouseClickEventArgs& args)
{
    // A release that merely happens over the bar belongs to whatever was pressed.
    if (args.Button == MouseButton::Left && HoldsMouse()) {
        ReleaseMouse();
        args.Handled = true;
    }
    Box::MouseUpEvent(args);
}

void GridSplitter::MouseDragEvent(MouseMoveEventArgs& args)
{
    const auto* grid = dynamic_cast<GridPanel*>(Parent());
    // Outside the grid the drag changes no sizes, but the hold goes on.
    if (HoldsMouse() && grid && grid->Contains(args.MousePosition)) {
        const GUI::Orientation axis = Across(Orientation);
        const GridDefinitions& cells = grid->Definitions(axis);
        std::vector<float> sizes;
        for (const auto& cell : cells)
            sizes.push_back(cell->RenderLength() / ScaleFactor());
        Balance(sizes, cells, Cell(axis), CellSpan(axis), Along(args.Delta, axis));
        WriteSizes(cells, sizes);
        args.Handled = true;
    }
    Box::MouseDragEvent(args);
}

Rect GridSplitter::GrabArea() const
{
    // With OverFlow 2, a bar 4 thick at 100 can be grabbed from 98 to 106.
    const Extent across = Along(RenderArea(), Across(Orientation));
    return MakeRect(Orientation, Along(RenderArea(), Orientation),
                    {across.Start - OverFlow, across.Length + 2 * OverFlow});
}

bool GridSplitter::HoldsMouse() const
{
    const Frame* frame = OwnerFrame();
    return frame && frame->IsPrecedenceEvent(*this);
}

void GridSplitter::ReleaseMouse()
{
    // Callers have checked HoldsMouse, which is false without a frame, so there is a frame here.
    OwnerFrame()->UnregisterPrecedenceEvent(*this);
}

}  // namespace Thalor::Framework::GUI
