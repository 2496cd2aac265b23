/*
 * Assembles the clickable controls from the pictures, texts and layouts of Elements. MakeButton
 * gives a picture or group its UiButton and ButtonSound, and an icon goes into a child named
 * "Icon", by which IconOf finds it again. The compound controls build their parts and hand them to
 * the component that moves or switches them. Lists take two steps: AddScrollView makes the masked
 * view and its bar, then HangFromTop supplies the content that scrolls.
 */
#include "content/ui/Controls.h"

#include "content/audio/Sounds.h"
#include "engine/canvas/UiMask.h"
#include "game/menus/widgets/UISounds.h"

namespace Thalor::Content::Kit {
namespace {

using Framework::Audio::ButtonSound;
using Framework::Audio::ButtonSoundManager;

constexpr TextStyle ButtonText = Style::Body.Sized(26).Bold();
constexpr float StackedPriceHeight = 80;
constexpr float TabHeight = 64;
constexpr float ScrollBarRoom = 16;  ///< Kept clear on both sides, so that rows stay put when the bar changes sides.

std::string_view FaceOf(Look look)
{
    // In the order of Look, whose value is the index: a new look needs its face at the same
    // position.
    constexpr std::array<std::string_view, 4> Faces{"button_plain", "button_primary", "button_gold", "button_danger"};
    return Faces[size_t(look)];
}

UiButton& AddButton(Node parent, std::string_view name, std::string_view face, const Box& box, Look look)
{
    UiImage& image = Picture(parent, face, box);
    image.GetObject().Name = name.empty() ? "Button" : name;
    return MakeButton(image, look == Look::Primary ? ClickSound::Confirm : ClickSound::Click);
}

/// The face's rim and its shadow are left out.
Box OnFace()
{
    return At::Fill(14, 4, 14, 12);
}

void AddButtonIcon(UiButton& button, std::string_view icon, const Box& box)
{
    // The fixed name replaces the sprite's, because IconOf looks for it.
    Icon(button, icon, box).GetObject().Name = "Icon";
}

// In a right-to-left language Place moves the button to the other side and the flip turns its
// icon, while the step stays the same: the left arrow then stands on the right and still calls
// Left.
void AddArrow(UI::OptionBox& options, std::string_view icon, const Box& box, void (UI::OptionBox::*step)())
{
    FlipWithDirection(IconOf(OnClick(IconButton(options, icon, box), options, step)));
}

// Each tab takes an equal share of the strip: index 1 of 4 spans 0.25 to 0.5. TabButton is given
// one face for each state; the unselected one starts 8 units lower, so the chosen tab stands
// taller.
void AddTabButton(Node strip, std::string_view key, int index, int count)
{
    const Box place = At::Share({float(index) / float(count), 0}, {float(index + 1) / float(count), 1});
    SceneObject& object = Group(strip, std::string(key), place);
    const Box face = At::Fill(3, 0, 3, 0);
    UiImage& off = Picture(object, "tab_off", At::Fill(3, 8, 3, 0));
    Label(off, key, At::Fill(12, 4, 12, 4), ButtonText.Sized(24).Tinted(Palette::Mist));
    UiImage& on = Picture(object, "tab_on", face);
    Label(on, key, At::Fill(12, 4, 12, 4), ButtonText);

    MakeButton(object).TargetGraphic = off;
    object.Add<UI::TabButton>([&](UI::TabButton& tab) {
        tab.TabIndex = index;
        tab.DeselectedState = off.GetObject();
        tab.SelectedState = on.GetObject();
    });
}

struct ScrollParts {
    UiScrollView& Scroll;
    SceneObject& View;
};

// The bar is a sibling of the masked view, so the mask does not cut it. It covers 1 to 9 units
// from the edge, inside the 16 that ScrollBarRoom keeps clear. Content is still unset on return:
// HangFromTop has to follow.
ScrollParts AddScrollView(Node parent, const Box& box)
{
    auto& scroll = Group(parent, "List", box).Add<UiScrollView>();
    SceneObject& view = Group(scroll, "View", At::Fill(ScrollBarRoom, 0, ScrollBarRoom, 0));
    view.Add<UiMask>();
    SceneObject& track = Group(scroll, "Track", At::RightBand(1, 8, 4));
    scroll.VerticalThumb = Picture(track, "rounded", At::Fill(), Palette::Gold.WithAlpha(0.8f)).GetRect();
    return {scroll, view};
}

void HangFromTop(UiScrollView& scroll, Node content)
{
    // Place centres the pivot, so the top pivot is set after it. Content that grows from its
    // height of 0 then extends downwards, and its upper edge stays in place.
    scroll.Content = Place(content, At::TopBand(0, 0));
    scroll.Content->SetPivot({0.5f, 1});
}

}  // namespace

void BuildButtonSounds(SceneObject& object)
{
    object.KeepAcrossLoads();
    object.Add<AudioSource>().IgnoreListenerPause = true;
    // In the order of ClickSound, as SetSound and Toggle pass its value as the index.
    object.Add<Game::UISounds>().Clips = {Sound("ui/Click"), Sound("ui/Back"), Sound("ui/Confirm")};
}

UiButton& Button(Node parent, std::string_view key, const Box& box, Look look, std::string_view icon)
{
    UiButton& button = AddButton(parent, key, FaceOf(look), box, look);
    if (!icon.empty())
        AddButtonIcon(button, icon, At::Left(16, 3, 38, 38));
    Label(button, key, icon.empty() ? OnFace() : At::Fill(58, 4, 18, 12), ButtonText);
    return button;
}

UiButton& IconButton(Node parent, std::string_view icon, const Box& box, Look look)
{
    UiButton& button =
        AddButton(parent, icon, look == Look::Primary ? "button_round_primary" : "button_round", box, look);
    AddButtonIcon(button, icon, At::Share({0.25f, 0.27f}, {0.75f, 0.79f}));
    return button;
}

UiButton& MenuButton(Node parent, std::string_view key, std::string_view icon, const Box& box, Look look)
{
    UiButton& button = IconButton(parent, icon, box, look);
    button.GetObject().Name = key;
    // Reaches from 24 units below the box to 2 above its lower edge; the negative margin makes the
    // caption 22 units wider than the box at each end.
    Label(button, key, At::BottomBand(-24, 26, -22), Style::Hud.Sized(18));
    return button;
}

UiButton& MakeButton(Node element, ClickSound sound)
{
    auto& button = element->Add<UiButton>();
    SetSound(button, sound);
    return button;
}

void SetSound(UiButton& button, ClickSound sound)
{
    button.GetObject().GetOrAdd<ButtonSound>().SoundIndex = int(sound);
}

UiText& LabelOf(const UiButton& button)
{
    return *Ref(button.GetObject().GetInChildren<UiText>(Search::IncludeInactive));
}

UiImage& IconOf(const UiButton& button)
{
    return button.GetObject().RequireDescendant("Icon").Require<UiImage>();
}

PriceButtonParts PriceButton(Node parent, std::string_view key, const Box& box, Look look)
{
    UiButton& button = AddButton(parent, key, FaceOf(look), box, look);
    SceneObject& face = Group(button, "Face", OnFace());
    SceneObject* room = &face;
    if (!key.empty()) {
        // Read from the offsets, so it is the real height just where both vertical anchors are
        // equal. At::Fill() gives 0, and so the side-by-side form, however high the parent is.
        const bool stacked = box.Placement.OffsetMax.y - box.Placement.OffsetMin.y >= StackedPriceHeight;
        Label(face, key, stacked ? At::Share({0, 0.5f}, {1, 1}) : At::Share({0, 0}, {0.5f, 1}, 2),
              ButtonText.Sized(24));
        room = stacked ? &Group(face, "Price", At::Share({0, 0}, {1, 0.54f}))
                       : &Inset(face, At::Share({0.5f, 0.08f}, {1, 0.88f})).GetObject();
    }
    const AmountParts price = Amount(*room, "icon_coin", At::MiddleBand(0, 32, 4), ButtonText.Sized(24));
    return {button, price.Text, price.Icon};
}

UiSlider& Slider(Node parent, const Box& box)
{
    constexpr float KnobSize = 44;
    auto& slider = Group(parent, "Slider", box).Add<UiSlider>();
    slider.FillRect = Bar(slider, At::MiddleBand(0, 20, 10)).GetRect();
    // Half a knob shorter than the slider at both ends, so that a knob centred on either end of
    // the track stays inside the box.
    SceneObject& track = Group(slider, "Track", At::MiddleBand(0, KnobSize, KnobSize / 2));
    UiImage& knob = Icon(track, "knob", At::Size(KnobSize, KnobSize));
    slider.HandleRect = knob.GetRect();
    slider.TargetGraphic = knob;
    FollowDirection(slider, [self = Ref(slider)](bool rightToLeft) {
        self->Direction = rightToLeft ? SliderDirection::RightToLeft : SliderDirection::LeftToRight;
    });
    return slider;
}

UiToggle& Toggle(Node parent, const Box& box)
{
    SceneObject& object = Group(parent, "Toggle", box);
    UiImage& off = Picture(object, "toggle_off", At::Right(4, 0, 80, 44));
    UiImage& on = Picture(off, "toggle_on", At::Fill());
    // The lit picture is a child of the unlit one, so one flip turns both.
    FlipWithDirection(off);
    return object.Add<UiToggle>([&](UiToggle& toggle) {
        toggle.Checkmark = on;
        toggle.TargetGraphic = on;
        toggle.Selected.Add([] { ButtonSoundManager::Play(int(ClickSound::Click)); });
    });
}

void DressOptionBox(UI::OptionBox& options)
{
    constexpr float ArrowSize = 56;
    // The hollow ends under the middle of each arrow, 28 units in. The label keeps another 28
    // clear, so its room starts at 56, where the arrow ends.
    UiImage& hollow = Inset(options, At::MiddleBand(0, 42, ArrowSize / 2));
    options.OptionLabel = Value(hollow, At::Fill(ArrowSize / 2, 2, ArrowSize / 2, 2), Style::Number.Sized(22));
    options.Localized = true;
    options.Loop = true;
    AddArrow(options, "icon_left", At::Left(0, -1, ArrowSize, ArrowSize), &UI::OptionBox::Left);
    AddArrow(options, "icon_right", At::Right(0, -1, ArrowSize, ArrowSize), &UI::OptionBox::Right);
}

void DressTabs(UI::TabPanel& panel, const std::vector<std::string>& keys)
{
    constexpr float TabWidth = 230;
    const int count = int(keys.size());
    SceneObject& strip = Group(panel, "Strip", At::Top(0, 0, TabWidth * float(count), TabHeight));
    UiImage& sheet = Inset(panel, At::Fill(0, TabHeight, 0, 0));
    Picture(sheet, "rounded", At::Fill(2), Palette::Night.WithAlpha(0.8f));
    Picture(sheet, "white", At::TopBand(0, 2, 10), Palette::Gold);
    // A tab and the page added in the same turn share an index, as long as Tabs was empty before.
    // Without keys the strip has no width and no tab is made.
    for (int i = 0; i < count; ++i) {
        AddTabButton(strip, keys[i], i, count);
        panel.Tabs.emplace_back(Group(sheet, keys[i] + "Tab", At::Fill(14)));
    }
}

VerticalLayoutGroup& ScrollList(Node parent, const Box& box, float spacing)
{
    const auto [scroll, view] = AddScrollView(parent, box);
    VerticalLayoutGroup& column = Column(view, At::Fill(), spacing);
    // The column takes its height from its rows, which gives the scroll view its length.
    column.FitHeight = true;
    HangFromTop(scroll, column);
    return column;
}

UI::DynamicScrollView& VirtualList(Node parent, const Box& box, Template& row, float heightFactor, int spacing)
{
    const auto [scroll, view] = AddScrollView(parent, box);
    HangFromTop(scroll, Group(view, "Rows"));
    auto& list = scroll.GetObject().Add<UI::DynamicScrollView>();
    list.ItemTemplate = row;
    // A factor of 0.2 makes a row that is 600 wide 120 high.
    list.ItemHeightFactor = heightFactor;
    list.Spacing = spacing;
    return list;
}

}  // namespace Thalor::Content::Kit
