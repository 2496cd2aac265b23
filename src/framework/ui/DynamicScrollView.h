#pragma once

#include "engine/canvas/UiScrollView.h"
#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/screen/ScreenSizeChange.h"

#include <ranges>

namespace Thalor::Framework::UI {

/// A list of any length in the scroll view of its object. A row gets its object only when it comes near the view, and
/// keeps it from then on.
class DynamicScrollView : public DynamicBehaviour {
    struct ScrollItem {
        Ref<SceneObject> Object;
        std::shared_ptr<void> Data;
    };

public:
    /// What a row stands for. Rows are told apart by its address.
    using UserData = std::shared_ptr<void>;

    Ref<Template> ItemTemplate;
    float ItemHeightFactor = 0.14f;  ///< A row's height as a share of its width.
    int Spacing = 0;                 ///< Canvas units between rows.

    /// Fills a row's object, once, right after it is made.
    std::function<void(SceneObject& row, int index, const UserData& data)> Initialize;

    void Add(UserData data) { Insert(Count(), std::move(data)); }
    /// Throws std::out_of_range, as do At, Set and GetObject.
    void Insert(int index, UserData data);
    /// An index outside the list is ignored.
    void RemoveAt(int index);
    bool Remove(const UserData& data);
    void Clear();

    int Count() const { return int(m_Items.size()); }
    /// -1 when no row holds it.
    int IndexOf(const UserData& data) const;
    bool Contains(const UserData& data) const { return IndexOf(data) >= 0; }
    const UserData& At(int index) const { return m_Items.at(size_t(index)).Data; }
    /// Leaves the row's object as it is.
    void Set(int index, UserData data) { m_Items.at(size_t(index)).Data = std::move(data); }
    /// The user data of every row, in order.
    auto Items() const { return m_Items | std::views::transform(&ScrollItem::Data); }
    /// Throws std::out_of_range when they do not fit.
    void CopyTo(std::span<UserData> array, int arrayIndex) const;

    /// Empty for a row that was never shown.
    Ref<SceneObject> GetObject(int index) const { return m_Items.at(size_t(index)).Object; }
    using Component::GetObject;

    const Ref<UiScrollView>& ScrollArea() const { return m_ScrollArea; }

protected:
    void GetReferences() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct RowRange {
        int Begin = 0;
        int End = 0;

        bool Contains(int index) const { return index >= Begin && index < End; }
    };

    RectTransform& Content() const { return *m_ScrollArea->Content; }
    float RowHeight() const { return Content().Size().x * ItemHeightFactor; }
    float RowPitch() const { return RowHeight() + float(Spacing); }
    void SizeContent();
    void PlaceRows();
    bool PlaceRow(int index);
    RowRange RowsNearView() const;
    void UpdateVisibility();
    void ShowRow(int index);
    void HideRow(int index);

    Ref<UiScrollView> m_ScrollArea;
    ScreenSizeChange m_ScreenSizeChange;
    std::vector<ScrollItem> m_Items;
    RowRange m_Shown;  ///< Every row outside it is hidden.
    bool m_Changed = false;
    int m_Spacing = 0;  ///< As of the last placing.
};

}  // namespace Thalor::Framework::UI
