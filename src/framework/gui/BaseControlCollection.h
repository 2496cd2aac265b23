#pragma once

#include "framework/gui/BaseControl.h"

#include <iterator>

namespace Thalor::Framework::GUI {

class Panel;

/// The children of a panel, in the order in which they are drawn.
class BaseControlCollection : public Object {
public:
    /// Keeps the control that it is at alive, and keeps its place when others are added or removed. When that control
    /// itself is removed, the one that followed it is passed over.
    class Iterator {
    public:
        explicit Iterator(const BaseControlCollection& controls) : m_Controls(controls) { ++*this; }

        BaseControl& operator*() const { return *m_Current; }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return !m_Current; }

    private:
        const BaseControlCollection& m_Controls;
        std::shared_ptr<BaseControl> m_Current;
        int m_Index = -1;
        int m_CountSeen = 0;
    };

    /// A child came, went, or changed what it asks of the layout.
    Event<> LayoutChange;

    explicit BaseControlCollection(Panel& panel) : m_Panel(panel) {}

    Panel& GetPanel() const { return m_Panel; }
    int Count() const { return int(m_Items.size()); }
    /// Throws std::out_of_range.
    const std::shared_ptr<BaseControl>& operator[](int index) const { return m_Items.at(size_t(index)); }
    /// -1 when it is not here.
    int IndexOf(const BaseControl* control) const;
    bool Contains(const BaseControl* control) const { return IndexOf(control) >= 0; }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// A control that is already here is ignored; null throws std::invalid_argument.
    void Add(std::shared_ptr<BaseControl> control) { Insert(Count(), std::move(control)); }
    void Insert(int index, std::shared_ptr<BaseControl> control);
    /// Makes a control and adds it.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        const auto control = std::make_shared<T>(std::forward<Args>(args)...);
        Add(control);
        return *control;
    }
    bool Remove(const BaseControl& control);
    void Clear();

    void BringToFront(const BaseControl& control);
    void BringToBack(const BaseControl& control);

private:
    void Release(BaseControl& control);

    Panel& m_Panel;
    std::vector<std::shared_ptr<BaseControl>> m_Items;
};

}  // namespace Thalor::Framework::GUI
