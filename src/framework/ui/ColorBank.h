#pragma once

#include "engine/canvas/UiSelectable.h"

namespace Thalor::Framework::UI {

/// Colours a widget of its object with an entry of the ColorBank, whenever it is enabled.
class ColorKey : public Component {
public:
    /// Auto takes the first that exists of text, button, image, outline, shadow and toggle label.
    enum class ComponentSelection : int32_t {
        Auto = 0,
        Text = 1,
        Button = 2,
        Image = 3,
        ToggleTextColor = 4,
        Outline = 5,
        Shadow = 6,
    };

    std::string Key = "Text";
    ComponentSelection Component = ComponentSelection::Auto;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

/// Named colours. The run's bank is the one on the template of the path AssetName; without that it is empty.
class ColorBank : public Component {
public:
    static constexpr std::string_view AssetName = "ColorBank";

    struct ColorData {
        std::string Name;
        ColorBlock Color;
        std::shared_ptr<Engine::Material> Material;  ///< For texts.
    };

    std::vector<ColorData> Colors;

    static ColorBank& Instance();
    /// A key that a bank with colours lacks is a warning.
    static void Refresh(ColorKey& key);
    /// Refreshes every active key.
    static void UpdateScene();
};

}  // namespace Thalor::Framework::UI
