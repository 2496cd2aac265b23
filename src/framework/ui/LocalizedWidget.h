#pragma once

#include "engine/scene/Component.h"
#include "framework/core/localization/Localization.h"

namespace Thalor::Framework::UI {

/// Base of the components that adapt a widget of their object to the language: when they start, when the language
/// changes, and when they are enabled after a change that they missed.
template <class Widget, LocalizedKind TheKind>
class LocalizedWidget : public Component, public ILocalized {
public:
    static void UpdateAll() { Localization::UpdateAll(TheKind); }

    LocalizedKind Kind() const override { return TheKind; }
    void FollowLanguage() override
    {
        if (IsEnabled())
            Adapt(false);
    }

protected:
    void OnEnable() override { Adapt(false); }
    void Start() override
    {
        m_Widget = GetObject().template Get<Widget>();
        if (m_Widget)
            CaptureDefault(*m_Widget);
        Adapt(true);
    }

    /// Without `force` it does nothing while the language is the one applied last.
    void Adapt(bool force)
    {
        if (!m_Widget)
            return;
        const Language selected = Localization::SelectedLanguage();
        if (std::exchange(m_Language, selected) != selected || force)
            Apply(*m_Widget);
    }

    /// The first entry for the language being applied gives its `field`; without one the fallback holds.
    template <class Entry, class Value>
    const Value& Choose(const std::vector<Entry>& entries, Value Entry::*field, const Value& fallback) const
    {
        const auto found = std::ranges::find(entries, m_Language, &Entry::Language);
        return found == entries.end() ? fallback : (*found).*field;
    }

    virtual void CaptureDefault(const Widget&) {}
    virtual void Apply(Widget& widget) = 0;

private:
    Ref<Widget> m_Widget;  ///< Empty before Start.
    Language m_Language = Language::English;
};

}  // namespace Thalor::Framework::UI
