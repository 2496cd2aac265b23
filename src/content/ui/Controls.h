#pragma once

#include "content/ui/Elements.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiToggle.h"
#include "framework/ui/DynamicScrollView.h"
#include "framework/ui/OptionBox.h"
#include "framework/ui/TabPanel.h"

namespace Thalor::Content::Kit {

/// Primary is for a screen's main action, Gold for spending, Danger for what cannot be undone.
enum class Look : uint8_t { Plain, Primary, Gold, Danger };
enum class ClickSound : uint8_t { Click, Back, Confirm };

/// The service that the controls' sounds come from.
void BuildButtonSounds(SceneObject& object);

// Buttons are at least 64 high. They click, sink when pressed, and grey out while Interactable is off.

/// Its object is named after the key. With an empty key, code writes LabelOf(button).
UiButton& Button(Node parent, std::string_view key, const Box& box, Look look = Look::Plain,
                 std::string_view icon = {});
/// Round; Plain or Primary. Its object is named after the icon.
UiButton& IconButton(Node parent, std::string_view icon, const Box& box, Look look = Look::Plain);
/// A round button with a caption under its box.
UiButton& MenuButton(Node parent, std::string_view key, std::string_view icon, const Box& box, Look look = Look::Plain);
/// Turns any element, such as a card, into a button.
UiButton& MakeButton(Node element, ClickSound sound = ClickSound::Click);
void SetSound(UiButton& button, ClickSound sound);
UiText& LabelOf(const UiButton& button);
UiImage& IconOf(const UiButton& button);

struct PriceButtonParts {
    UiButton& Button;
    UiText& Price;
    UiImage& Currency;  ///< A coin at first.
};

/// The caption stands beside the price, or above it in a box of 80 or higher. With an empty key there is only the
/// price.
PriceButtonParts PriceButton(Node parent, std::string_view key, const Box& box, Look look = Look::Gold);

/// `handler` is a method of `owner`, or a callable that is dropped with it.
template <class Owner, class Handler>
UiButton& OnClick(UiButton& button, Owner& owner, Handler handler)
{
    button.Clicked.Add(&owner, std::move(handler));
    return button;
}

/// From 0 to 1. Give it a box about 48 high.
UiSlider& Slider(Node parent, const Box& box);
/// A switch at the end of the box, which all takes the click.
UiToggle& Toggle(Node parent, const Box& box);

/// Gives an option box its label and its two arrows.
void DressOptionBox(UI::OptionBox& options);

/// Chooses one of the texts of these keys; an option that is no key shows as it is.
template <std::derived_from<UI::OptionBox> T = UI::OptionBox>
T& Options(Node parent, const Box& box, std::vector<std::string> keys)
{
    T& options = Group(parent, "Options", box).Add<T>();
    options.Options = std::move(keys);
    DressOptionBox(options);
    return options;
}

/// Gives a tab panel a strip of tabs along its top, and under it an empty element in `Tabs` for each.
void DressTabs(UI::TabPanel& panel, const std::vector<std::string>& keys);

template <std::derived_from<UI::TabPanel> T = UI::TabPanel>
T& Tabs(Node parent, const Box& box, const std::vector<std::string>& keys)
{
    T& panel = Group(parent, "Tabs", box).Add<T>();
    DressTabs(panel, keys);
    return panel;
}

/// Gives the column to put the rows in. They keep their own height.
VerticalLayoutGroup& ScrollList(Node parent, const Box& box, float spacing = 8);
/// For long lists. A row is `heightFactor` times as high as it is wide; its template must Place its root.
UI::DynamicScrollView& VirtualList(Node parent, const Box& box, Template& row, float heightFactor, int spacing = 8);

}  // namespace Thalor::Content::Kit
