/*
 * Lays out the buttons of the battle and ties each to its key, its price and the component that
 * acts on a press. AddRoundButton makes the common shape and returns a Control, which the other
 * functions decorate with rings, key caps and price tags. Items in the bottom row take their place
 * and their digit from the same slot number. AddHudControls runs it all, and it needs the map in
 * the panel, the GameDatabase instance, and DesktopControls on the group before the first key is
 * bound.
 */
#include "content/hud/HudParts.h"
#include "content/menus/Balances.h"
#include "framework/input/DesktopControls.h"
#include "game/battle/hud/BulletImage.h"
#include "game/battle/hud/ControlHudButtons.h"
#include "game/battle/hud/CoolerNote.h"
#include "game/battle/hud/FillHud.h"
#include "game/battle/hud/HeartPoundingTransform.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/hud/ItemHudButton.h"
#include "game/battle/hud/PlayerBulletText.h"
#include "game/core/GameDatabase.h"
#include "game/core/Resources.h"

namespace Thalor::Content {

using namespace Game;
using namespace Kit;
using Framework::TouchInput::DesktopControls;
using Framework::TouchInput::JoyButton;

namespace {

constexpr float ButtonSize = 68;
constexpr float ItemSize = 72;
// Leaves 8 units between neighbours of 72.
constexpr float ItemPitch = 80;
constexpr Color Enamel = Color::Hex(0x2F62E0).WithAlpha(0.85f);  ///< Shines through the smoked face.
constexpr Color Dimmed = Palette::Night.WithAlpha(0.62f);

/// Sinks the face of a button while it is held. The button's own area stays as it is.
class ButtonFace : public Component {
public:
    Ref<JoyButton> Button;

protected:
    void Update() override
    {
        constexpr float PressedScale = 0.9f;
        if (std::exchange(m_IsDown, Button->IsDown()) != m_IsDown)
            GetTransform().SetLocalScale(Vector3(m_IsDown ? PressedScale : 1));
    }

private:
    bool m_IsDown = false;
};

// References into one button, valid while its objects live. Root holds the JoyButton, the key cap
// and the price tag; Face holds the disc, the icon, the shades and the rings.
struct Control {
    SceneObject& Root;
    SceneObject& Face;
    JoyButton& Button;
    UiImage& Icon;
};

// The icon takes the middle 60 percent of the face, so 65 of the fire button's 108 units. Callers
// that pass no icon have the picture set later, by themselves or by a component.
Control AddRoundButton(Node parent, std::string name, std::string_view icon, const Box& box)
{
    SceneObject& root = Group(parent, std::move(name), box);
    KeepLeftToRight(root);
    auto& button = root.Add<JoyButton>();
    button.Transform = RectTransform::Of(root);

    SceneObject& face = Picture(root, "disc", At::Fill(), Enamel).GetObject();
    Picture(face, "button_hud", At::Fill());
    face.Add<ButtonFace>().Button = button;
    return {root, face, button, Icon(face, icon, At::Share(Vector2(0.2f), Vector2(0.8f)))};
}

void Bind(const Control& control, Key key)
{
    // Looks upwards for the DesktopControls and uses it unchecked, so the button must stand below
    // the group that carries it.
    control.Root.GetInParents<DesktopControls>()->Bind(key, control.Button);
}

/// Binds a letter, a digit or a mouse button, and shows it on the button's shoulder.
void AddKey(const Control& control, Key key)
{
    Bind(control, key);
    if (IsMouseButton(key)) {
        UiImage& cap = Picture(control.Root, "disc", At::TopLeft(-8, -6, 36, 36), Palette::Night);
        Icon(cap, key == Key::MouseLeft ? "icon_mouse_left" : "icon_mouse_right", At::Fill(2));
    } else {
        // Takes the key's value as a character code, which suits letters and digits. Keys without
        // a single character, such as the arrows, go through Bind and get no cap.
        KeyCap(control.Root, std::string(1, char(std::toupper(int(key)))), At::TopLeft(-3, -4, 25, 25));
    }
}

UiImage& AddRing(Node face, Color color)
{
    UiImage& ring = Picture(face, "ring", At::Fill(1), color);
    ring.Type = ImageType::Filled;
    ring.FillMethod = FillMethod::Radial;
    return ring;
}

// The gun

void AddFire(SceneObject& controls)
{
    const Control fire = AddRoundButton(controls, "Fire", "icon_fire", At::BottomRight(20, 20, 108, 108).Handed());
    // The two rings lie on the same spot, one driven by heat and the other by frost, as on the
    // line they share in the vitals.
    AddRing(fire.Face, Palette::Ember).GetObject().Add<WpHotFillHud>();
    AddRing(fire.Face, Palette::Ice).GetObject().Add<WpFreezeFillHud>();
    fire.Root.Add<FireHudButton>();
    AddKey(fire, Key::MouseLeft);
}

void AddAim(SceneObject& controls)
{
    // 148 is the fire button's margin of 20, its width of 108 and a gap of 20. The cover button
    // uses the same sum upwards.
    const Control aim =
        AddRoundButton(controls, "Aim", "icon_aim", At::BottomRight(148, 20, ItemSize, ItemSize).Handed());
    aim.Root.Add<AimHudButton>();
    AddKey(aim, Key::MouseRight);
}

void AddCover(SceneObject& controls)
{
    // Made without an icon, since CoverHudButton is given the image and the two sprites to show in
    // it.
    const Control control =
        AddRoundButton(controls, "Cover", {}, At::BottomRight(20, 148, ButtonSize, ButtonSize).Handed());
    auto& cover = control.Root.Add<CoverHudButton>();
    cover.StandingIcon = SpriteOf("icon_cover_down");
    cover.CoveredIcon = SpriteOf("icon_cover_up");
    cover.ImageIcon = control.Icon;
    AddKey(control, Key::C);
}

/// The pair changes sides with the hand, but left stays left. In the lesson on the map, which turns the post to the
/// side that a press comes down on, the turning keys press the map's sides.
void AddTurning(SceneObject& controls, JoyButton& map)
{
    // The width is 80 + 68 = 148, so the two buttons of 68 at its ends stand 12 apart.
    SceneObject& pair =
        Group(controls, "Turning", At::BottomLeft(22, 124, ItemPitch + ButtonSize, ButtonSize).Handed());
    KeepLeftToRight(pair);
    const Control left = AddRoundButton(pair, "TurnLeft", "icon_turn_left", At::LeftBand(0, ButtonSize));
    const Control right = AddRoundButton(pair, "TurnRight", "icon_turn_right", At::RightBand(0, ButtonSize));
    AddKey(left, Key::A);
    AddKey(right, Key::D);
    // The arrows are a second way to press the same buttons; the caps show the letters.
    Bind(left, Key::LeftArrow);
    Bind(right, Key::RightArrow);
    auto& desktop = *controls.GetInParents<DesktopControls>();
    desktop.BindForLessons(Key::A, map, {0.2f, 0.5f});
    desktop.BindForLessons(Key::D, map, {0.8f, 0.5f});

    auto& turning = pair.Add<HudRotateButtons>();
    turning.LeftButton = left.Button;
    turning.RightButton = right.Button;
}

/// Its key is not bound, since the pause menu hears that itself.
void AddPause(SceneObject& panel)
{
    const Control pause = AddRoundButton(panel, "Pause", "icon_pause", At::TopRight(192, 14, 64, 64));
    pause.Root.Add<PauseHudButton>();
    KeyCap(pause.Root, "Esc", At::Bottom(0, -14, 42, 25));
}

// What costs money

AmountParts AddPriceTag(const Control& item, CurrencyType currency)
{
    // Hangs 14 units below the button, on the root and not the face, so that neither the shades
    // nor a sinking face affect the price.
    UiImage& tag = Picture(item.Root, "rounded", At::Bottom(0, -14, 62, 24), Palette::Night.WithAlpha(0.88f));
    return Amount(tag, CurrencyIcon(currency), At::Size(58, 19), Style::Number.Sized(16));
}

template <class T>
T& AddRecharge(const Control& item)
{
    auto& button = item.Root.Add<T>();
    // The shade is made before the ring, so that the ring is drawn over it and stays bright.
    button.ReloadIndicator = Picture(item.Face, "disc", At::Fill(3), Dimmed).GetObject();
    button.ReloadFill = AddRing(item.Face, Palette::Turquoise);
    return button;
}

Control AddItemButton(SceneObject& controls, std::string name, const Box& box)
{
    const Control item = AddRoundButton(controls, std::move(name), {}, box.Handed());
    // Item pictures get 76 percent of the face instead of 60: about 55 of 72 units.
    Place(item.Icon, At::Share(Vector2(0.12f), Vector2(0.88f)));
    return item;
}

/// The slots count from 1, as their keys do.
Box Slot(int slot)
{
    // Slot 1 starts at 20, slot 3 at 180, and slot 5 at 340, ending at 412.
    return At::BottomLeft(20 + float(slot - 1) * ItemPitch, 28, ItemSize, ItemSize);
}

Key SlotKey(int slot)
{
    // Counts on the digit keys having consecutive values, and so works for slots up to 9.
    return Key(int(Key::Digit0) + slot);
}

void DressBullet(const Control& item, bool golden, Key key)
{
    // The picture and the price get the same flag, so that they speak of the same bullet.
    item.Icon.GetObject().Add<WeaponBulletImage>().Golden = golden;
    AddPriceTag(item, CurrencyType::Coin).Text.GetObject().Add<PlayerBulletPriceText>().Golden = golden;
    AddKey(item, key);
}

void AddBigBullet(SceneObject& controls)
{
    const Control item = AddItemButton(controls, "BigBullet", At::BottomRight(134, 128, 84, 84));
    AddRecharge<BigBulletHudButton>(item);
    DressBullet(item, false, Key::Q);
}

void AddGoldenBullet(SceneObject& controls, int slot)
{
    const Control item = AddItemButton(controls, "GoldenBullet", Slot(slot));
    SceneObject& lit = Hidden(Group(item.Root, "Lit"));
    // Moves the group behind the face. The rays reach 44 units past the edges, and would cover the
    // button if they were drawn last.
    lit.SetSiblingIndex(0);
    Spinner(lit, At::Fill(-44), "rays", 50).Color = Palette::Cream;
    Picture(lit, "ring", At::Fill(-6), Palette::Gold);
    item.Root.Add<GoldenBulletHudButton>().Active = lit;
    DressBullet(item, true, SlotKey(slot));
}

/// Its picture and price are those of the item's level as the battle begins.
template <class T>
T& AddEquipment(SceneObject& controls, std::string name, const EquipmentItemEntity& entity, int slot)
{
    const Control item = AddItemButton(controls, std::move(name), Slot(slot));
    item.Icon.Sprite = Resources::LoadSprite(entity.GetImagePath());
    auto& check = item.Root.Add<ItemCheckUpgrading>();
    check.EntityId = entity.Id;

    // Items derived from ItemHudReloadButton get the shade and the ring of a recharge, and the
    // rest just their component. The ring joins the list of things to disable, so that it does not
    // show through an upgrade.
    if constexpr (std::derived_from<T, ItemHudReloadButton>) {
        const T& button = AddRecharge<T>(item);
        check.Disables.push_back(button.ReloadFill->GetObject());
    } else {
        item.Root.Add<T>();
    }
    // Made after the recharge's parts, so that it lies on top of them.
    check.Upgrading = Picture(item.Face, "disc", At::Fill(3), Dimmed).GetObject();
    Icon(*check.Upgrading, "icon_hourglass", At::Fill(14));

    const AmountParts price = AddPriceTag(item, entity.GetPrice().Currency);
    price.Text.Text = std::to_string(entity.GetPrice().Count);
    // The parent of the amount is the tag's dark plate, so the price goes together with its
    // background.
    check.Disables.push_back(price.Root.Parent());
    AddKey(item, SlotKey(slot));
    return item.Root.Require<T>();
}

void AddCoolerNote(SceneObject& controls, CoolerHudButton& cooler, int slot)
{
    // Stands above slot 3: the cooler begins at 180 and its top is at 100, while the note begins
    // at 184 and 126. Move it if the cooler gets another slot.
    SceneObject& holder = Group(controls, "CoolerNote", At::BottomLeft(184, 126, 220, 64).Handed());
    KeepLeftToRight(holder);
    UiButton& hint = Button(holder, "HudCoolIt", At::Fill(), Look::Primary, "icon_snow");
    // Just a picture of the key, which AddEquipment has already bound to the cooler itself.
    KeyCap(hint, std::to_string(slot), At::TopLeft(-3, -6, 25, 25));
    holder.Add<HeartPoundingTransform>().Scale = {{0, 1}, {0.15f, 1.08f}, {0.4f, 1}};
    auto& beat = holder.Add<HeartPoundingTimer>();
    // Equal bounds make the beat regular: the curve takes 0.4 seconds, followed by 0.4 of rest.
    beat.MinInterval = beat.MaxInterval = 0.8f;

    auto& note = holder.Add<CoolerNote>();
    note.Button = hint.GetObject();
    note.Cooler = cooler;
    OnClick(hint, cooler, &CoolerHudButton::CoolDown);
    OnClick(hint, note, &CoolerNote::Click);
    // The note goes on the cooler's own list, so that it does not offer a cooler that is being
    // upgraded. The cooler must therefore come from AddEquipment, which adds that list.
    cooler.GetObject().Require<ItemCheckUpgrading>().Disables.push_back(holder);
}

}  // namespace

void AddHudControls(SceneObject& panel)
{
    AddPause(panel);

    // The rest changes sides with the player's hand, and not with the language.
    SceneObject& controls = Group(panel, "Controls");
    controls.Add<HudDirectionController>();
    // Has to be there before the buttons below, which search their parents for it as they bind
    // their keys.
    controls.Add<DesktopControls>();
    AddFire(controls);
    AddAim(controls);
    AddCover(controls);
    AddBigBullet(controls);
    AddTurning(controls, panel.RequireDescendant("Map").Require<JoyButton>());

    constexpr int CoolerSlot = 3;
    const GameDatabase& catalogue = *GameDatabase::Instance();
    AddGoldenBullet(controls, 1);
    AddEquipment<ArmorHudButton>(controls, "Armor", *catalogue.Armor(), 2);
    // The cooler is built first, as an argument, so the note can refer to it and is drawn after
    // it.
    AddCoolerNote(controls, AddEquipment<CoolerHudButton>(controls, "Cooler", *catalogue.Cooler(), CoolerSlot),
                  CoolerSlot);
    AddEquipment<ExpBarrelHudButton>(controls, "Barrel", *catalogue.ExpBarrel(), 4);
    AddEquipment<SlowMotionHudButton>(controls, "SlowMotion", *catalogue.SlowMotion(), 5);
}

}  // namespace Thalor::Content
