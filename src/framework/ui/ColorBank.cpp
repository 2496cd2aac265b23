/*
 * Finds a named colour entry and writes it into one widget on the key's object. A key asks for
 * this when it is enabled, and UpdateScene repeats it for the keys in the scenes, so a changed
 * entry shows only after one of the two. Both paths read one shared bank, fetched on first use.
 */
#include "framework/ui/ColorBank.h"

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/ui/ToggleTextColor.h"

namespace Thalor::Framework::UI {
namespace {

using Selection = ColorKey::ComponentSelection;

Ref<ColorBank> s_Instance;

/// The key's T, if it has one and its selection allows that.
template <class T>
T* Selected(const ColorKey& key, Selection selection)
{
    return key.Component == Selection::Auto || key.Component == selection ? key.GetObject().Get<T>() : nullptr;
}

// The order of the tests decides which widget wins under Auto. An object with a button and an
// image gets its button colours set, and the image's own colour stays. A selected widget that the
// object lacks matches no branch, so nothing changes.
void Paint(const ColorKey& key, const ColorBank::ColorData& entry)
{
    const Color normal = entry.Color.Normal;
    if (auto* text = Selected<UiText>(key, Selection::Text)) {
        text->Color = normal;
        text->Material = entry.Material;
    } else if (auto* button = Selected<UiButton>(key, Selection::Button)) {
        button->Colors = entry.Color;
    } else if (auto* image = Selected<UiImage>(key, Selection::Image)) {
        image->Color = normal;
    } else if (auto* outline = Selected<UiOutline>(key, Selection::Outline)) {
        outline->EffectColor = normal;
    } else if (auto* shadow = Selected<UiShadow>(key, Selection::Shadow)) {
        shadow->EffectColor = normal;
    } else if (auto* label = Selected<ToggleTextColor>(key, Selection::ToggleTextColor)) {
        label->On = normal;
        label->Off = entry.Color.Disabled;
    }
}

}  // namespace

void ColorKey::Refresh()
{
    ColorBank::Refresh(*this);
}

ColorBank& ColorBank::Instance()
{
    if (!s_Instance)
        s_Instance = Template::Define(AssetName, [](SceneObject&) {}).Prototype().GetOrAdd<ColorBank>();
    return *s_Instance;
}

void ColorBank::Refresh(ColorKey& key)
{
    const std::vector<ColorData>& colors = Instance().Colors;
    // A bank without colours stays silent, so that its keys do not each log a warning.
    if (colors.empty())
        return;
    // When two entries share a name, the first one wins.
    const auto entry = std::ranges::find(colors, key.Key, &ColorData::Name);
    if (entry == colors.end())
        return Log::Warning("can not find color with name : {} in ColorBank", key.Key);
    Paint(key, *entry);
}

void ColorBank::UpdateScene()
{
    for (ColorKey* key : Scenes::FindAll<ColorKey>())
        Refresh(*key);
}

}  // namespace Thalor::Framework::UI
