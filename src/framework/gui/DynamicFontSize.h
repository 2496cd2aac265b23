#pragma once

#include "engine/core/Event.h"
#include "engine/imgui/GuiStyle.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Framework::GUI {

/// Keeps the font sizes of styles in proportion to the screen. Its owner calls Update in every frame.
/// For a style inside a skin, share the skin: `sizes.Add({skin, &skin->Label}, 0.15f)`.
class DynamicFontSize {
public:
    Event<DynamicFontSize&> Changed;

    /// The font size becomes Factor times `fontSizeFactor`, rounded down.
    void Add(std::shared_ptr<GuiStyle> style, float fontSizeFactor);
    // These two reach the first registration of the style.
    void Change(const GuiStyle& style, float newFontSizeFactor);
    void Remove(const GuiStyle& style);
    void Clear() { m_Styles.clear(); }

    /// A tenth of the screen's weighted width plus its weighted height, as last computed.
    float Factor() const { return m_Factor; }

    float ScreenWidthFactor() const { return m_ScreenWidthFactor; }
    float ScreenHeightFactor() const { return m_ScreenHeightFactor; }
    /// Only for listeners to Changed; no size depends on it.
    float ScreenFactor() const { return m_ScreenFactor; }
    void SetScreenWidthFactor(float factor) { Set(m_ScreenWidthFactor, factor); }
    void SetScreenHeightFactor(float factor) { Set(m_ScreenHeightFactor, factor); }
    void SetScreenFactor(float factor) { Set(m_ScreenFactor, factor); }

    void Update();
    /// Computes the sizes now, without raising Changed.
    void ForceUpdate();

private:
    struct Registration {
        std::shared_ptr<GuiStyle> Style;
        float Factor;
    };

    std::vector<Registration>::iterator Find(const GuiStyle& style);
    void Set(float& member, float value);

    std::vector<Registration> m_Styles;
    ScreenSizeChange m_ScreenSize;
    float m_ScreenFactor = 0.2f;
    float m_ScreenWidthFactor = 1;
    float m_ScreenHeightFactor = 1;
    float m_Factor = 0;
    bool m_IsChanged = true;
};

}  // namespace Thalor::Framework::GUI
