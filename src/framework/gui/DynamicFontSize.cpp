/*
 * Recomputes the font size of each registered style from the current screen size. Styles are
 * matched by address, and a style that was not registered is ignored by Change and Remove.
 */
#include "framework/gui/DynamicFontSize.h"

namespace Thalor::Framework::GUI {

void DynamicFontSize::Add(std::shared_ptr<GuiStyle> style, float fontSizeFactor)
{
    if (!style)
        throw std::invalid_argument("A font size needs a style");
    m_Styles.push_back({std::move(style), fontSizeFactor});
}

void DynamicFontSize::Change(const GuiStyle& style, float newFontSizeFactor)
{
    if (const auto found = Find(style); found != m_Styles.end())
        found->Factor = newFontSizeFactor;
}

void DynamicFontSize::Remove(const GuiStyle& style)
{
    if (const auto found = Find(style); found != m_Styles.end())
        m_Styles.erase(found);
}

void DynamicFontSize::Update()
{
    if (!m_ScreenSize.IsChanged() && !m_IsChanged)
        return;
    // Cleared before Changed is raised, so a factor set by a listener is picked up by the next
    // Update.
    m_IsChanged = false;
    ForceUpdate();
    Changed.Raise(*this);
}

void DynamicFontSize::ForceUpdate()
{
    // With both weights at 1, a 1920 by 1080 screen gives 300, and a style registered with 0.15
    // gets size 45.
    m_Factor = (m_ScreenWidthFactor * Screen::Size().x + m_ScreenHeightFactor * Screen::Size().y) * 0.1f;
    for (const Registration& registration : m_Styles)
        registration.Style->FontSize = Math::FloorToInt(m_Factor * registration.Factor);
}

auto DynamicFontSize::Find(const GuiStyle& style) -> std::vector<Registration>::iterator
{
    return std::ranges::find_if(m_Styles, [&](const Registration& entry) { return entry.Style.get() == &style; });
}

void DynamicFontSize::Set(float& member, float value)
{
    // Marks a change even when the value is the same, so the next Update raises Changed.
    member = value;
    m_IsChanged = true;
}

}  // namespace Thalor::Framework::GUI
