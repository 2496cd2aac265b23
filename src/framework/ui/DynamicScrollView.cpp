/*
 * Keeps a list of data and makes row objects only for the part near the view. Changes to the list
 * just mark it, and the next Update sizes the content, places the existing rows and then shows or
 * hides them by the scroll position. A hidden row keeps its object but loses its parent, so the
 * parent tells whether a row is in the content.
 */
#include "framework/ui/DynamicScrollView.h"

namespace Thalor::Framework::UI {
namespace {

void Discard(const Ref<SceneObject>& row)
{
    if (!row)
        return;
    row->SetParent(nullptr, KeepPose::Local);
    row->Destroy();
}

}  // namespace

void DynamicScrollView::Insert(int index, UserData data)
{
    if (index < 0 || index > Count())
        throw std::out_of_range(fmt::format("Can not insert row {} into a list of {}", index, Count()));
    // The row starts without an object, which ShowRow makes later. An index equal to Count()
    // appends.
    m_Items.insert(m_Items.begin() + index, {nullptr, std::move(data)});
    m_Changed = true;
}

void DynamicScrollView::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return;
    Discard(m_Items[index].Object);
    m_Items.erase(m_Items.begin() + index);
    m_Changed = true;
}

bool DynamicScrollView::Remove(const UserData& data)
{
    const int index = IndexOf(data);
    // A missing item gives -1, which RemoveAt ignores.
    RemoveAt(index);
    return index >= 0;
}

void DynamicScrollView::Clear()
{
    // The list is emptied before the first object goes. m_Shown may still reach past the end,
    // which UpdateVisibility allows for by stopping at Count().
    for (const ScrollItem& item : std::exchange(m_Items, {}))
        Discard(item.Object);
}

int DynamicScrollView::IndexOf(const UserData& data) const
{
    const auto found = std::ranges::find(m_Items, data, &ScrollItem::Data);
    return found == m_Items.end() ? -1 : int(found - m_Items.begin());
}

void DynamicScrollView::CopyTo(std::span<UserData> array, int arrayIndex) const
{
    if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count())
        throw std::out_of_range("The rows do not fit into the array");
    std::ranges::copy(Items(), array.begin() + arrayIndex);
}

void DynamicScrollView::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_ScrollArea = GetObject().Require<UiScrollView>();
}

void DynamicScrollView::Update()
{
    // The content is sized first, since placing the rows and finding the visible range both read
    // its size.
    SizeContent();
    if (m_ScreenSizeChange.IsChanged() || m_Changed || m_Spacing != Spacing)
        PlaceRows();
    UpdateVisibility();
}

/// Hidden rows have no parent, and so would outlive the list.
void DynamicScrollView::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    for (const ScrollItem& item : m_Items)
        if (item.Object)
            item.Object->Destroy();
}

void DynamicScrollView::SizeContent()
{
    RectTransform& content = Content();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // The last row has no spacing below it: 10 rows with a pitch of 60 and a spacing of 10 need
    // 590. An empty list would give -10, hence the lower bound of 0.
    const float height = std::max(0.0f, float(Count()) * RowPitch() - float(Spacing));
    content.SetSizeDelta({content.SizeDelta().x, height});
}

void DynamicScrollView::PlaceRows()
{
    m_Changed = false;
    m_Spacing = Spacing;
    m_Shown = {0, Count()};  // Shown rows may have moved anywhere.
    // Rows without an object are passed over, since ShowRow places them when it attaches them.
    for (int i = 0; i < Count(); ++i)
        if (m_Items[i].Object && !PlaceRow(i))
            return;
}

bool DynamicScrollView::PlaceRow(int index)
{
    auto* rect = m_Items[index].Object->Get<RectTransform>();
    if (!rect) {
        Log::Error("The RectTransform of row {} was not found", index);
        return false;
    }
    // Offsets run down from the top edge. With a height of 50 and a spacing of 10, row 2 spans
    // -120 to -170.
    const float top = -RowPitch() * float(index);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsets({0, top - RowHeight()}, {0, top});
    return true;
}

/// The rows in a window of twice the view's height round the scroll position, and one more at each end.
DynamicScrollView::RowRange DynamicScrollView::RowsNearView() const
{
    const float pitch = RowPitch();
    // A content without width, or a large negative spacing, gives a pitch that cannot be divided
    // by, so no row is shown.
    if (m_Items.empty() || !(pitch > 0))
        return {};
    const float height = Content().Size().y;
    const float view = m_ScrollArea->GetRect().Size().y;
    const float scrolled = 1 - Math::Clamp01(m_ScrollArea->VerticalNormalizedPosition());
    const float anchor = height * scrolled;
    // With 100 rows of pitch 60, a view of 500 and the scroll halfway, anchor is 3000 and the
    // window runs from 2500 to 3500. The anchor row is 49 and 8 whole rows fit on either side, so
    // rows 39 to 58 are returned. Near either end the window is shifted to stay within the content
    // instead of being cut short.
    const float low = anchor < view ? 0 : std::min(anchor - view, height - 2 * view);
    const float high = low + 2 * view;

    // Capped at the row count before the cast, since a tiny pitch could give a number too large
    // for an int.
    const auto rowsIn = [&](float length) { return int(std::min(length / pitch, float(Count()))); };
    const int anchorRow = int(scrolled * float(Count() - 1));
    return {std::max(0, anchorRow - rowsIn(anchor - low) - 2),
            std::min(Count(), anchorRow + rowsIn(high - anchor) + 2)};
}

/// Count() is asked anew for each row, since Initialize may change the list.
void DynamicScrollView::UpdateVisibility()
{
    const RowRange before = std::exchange(m_Shown, RowsNearView());
    for (int i = before.Begin; i < std::min(before.End, Count()); ++i)
        if (!m_Shown.Contains(i))
            HideRow(i);
    for (int i = m_Shown.Begin; i < std::min(m_Shown.End, Count()); ++i)
        ShowRow(i);
}

void DynamicScrollView::ShowRow(int index)
{
    Ref<SceneObject> row = m_Items[index].Object;
    if (!row) {
        row = m_Items[index].Object = ItemTemplate->Instantiate();
        // The callback gets its own copy of the pointer, because a change to the list could move
        // or free the stored one while it runs.
        if (Initialize)
            Initialize(*row, index, UserData(m_Items[index].Data));
        // If the callback moved or removed the row, this index no longer stands for it.
        if (index >= Count() || m_Items[index].Object != row)
            return;
    }
    if (!row->Parent()) {
        row->SetParent(&Content().GetObject(), KeepPose::Local);
        // A hidden row may have an outdated place, so it is placed anew each time it is attached.
        PlaceRow(index);
    }
    row->SetActive(true);
}

void DynamicScrollView::HideRow(int index)
{
    // Rows never made or already hidden are left alone. The object is kept, so Initialize does not
    // run again when the row returns.
    if (const Ref<SceneObject> row = m_Items[index].Object; row && row->Parent()) {
        row->SetActive(false);
        row->SetParent(nullptr, KeepPose::Local);
    }
}

}  // namespace Thalor::Framework::UI
