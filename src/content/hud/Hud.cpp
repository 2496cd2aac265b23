/*
 * Builds the battle's canvas, the sights shown while aiming, and the bar that floats over an
 * enemy. BuildHud puts the lasting components on the canvas object and nearly everything visible
 * in a child panel, which Hud is given. The small Add functions each fill one corner of that panel
 * and attach the component that will drive it. The pounding and fading helpers at the end are
 * shared by several of them, and both kinds of fading start out clear.
 */
#include "content/hud/Hud.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/hud/HudParts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/ui/FadingCanvas.h"
#include "game/battle/combo/Combo.h"
#include "game/battle/hud/CountDown.h"
#include "game/battle/hud/Crosshair.h"
#include "game/battle/hud/FillHud.h"
#include "game/battle/hud/HealthHud.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/hud/MissionInfo.h"
#include "game/battle/hud/PlayerText.h"
#include "game/battle/hud/WeaponAimHud.h"
#include "game/battle/player/Player.h"
#include "game/menus/widgets/CurrencyText.h"

namespace Thalor::Content {

using namespace Game;
using namespace Kit;
using Framework::Fading;

namespace {

/// What HeartPoundingText's factors are shares of, in canvas units.
constexpr float PulseUnit = (Canvas::ReferenceSize.x + Canvas::ReferenceSize.y) / 10;
// The outline's width as a share of the letters' size: 84 units get an outline of 4.2.
constexpr float PulseOutlineShare = 0.05f;

/// Keeps a floating bar from growing on the screen once it is near, where it would hide the fight.
class BarSize : public Component {
protected:
    void LateUpdate() override
    {
        constexpr float MetresPerUnit = 0.011f;
        constexpr float FullSizeDistance = 12;
        const Camera* camera = Camera::Main();
        // Without a main camera the bar takes its full size.
        const float distance =
            camera ? glm::distance(camera->GetTransform().Position(), GetTransform().Position()) : FullSizeDistance;
        // Beyond 12 metres the scale stays at 0.011, so the 120 units of the bar span 1.32 metres
        // and shrink with distance as the enemy does. At 6 metres the scale is halved to 0.0055,
        // or 0.66 metres, which keeps the size on the screen the same from 12 metres inwards.
        GetTransform().SetLocalScale(Vector3(MetresPerUnit * std::min(distance / FullSizeDistance, 1.0f)));
    }
};

/// An icon and a bar, in the given line of the plate.
UiImage& AddGauge(Node plate, int line, std::string_view icon, Color color)
{
    constexpr float LineHeight = 29;
    // The three lines start at 9, 38 and 67, and the last ends at 96, within the plate's 106. A
    // fourth would need a taller plate.
    SceneObject& row = Group(plate, "Gauge", At::TopBand(9 + float(line) * LineHeight, LineHeight, 12));
    Icon(row, icon, At::Left(0, 0, 28, 28));
    return Bar(row, At::Fill(34, 4, 2, 4), color);
}

void AddVitals(SceneObject& panel)
{
    UiImage& plate = Plate(panel, At::TopLeft(16, 14, 280, 106));
    plate.GetObject().Name = "Vitals";
    AddGauge(plate, 0, "icon_heart", Palette::Crimson).GetObject().Add<HealthFillHud>();
    AddGauge(plate, 1, "icon_armor", Palette::Mist).GetObject().Add<ArmorFillHud>();

    UiImage& heat = AddGauge(plate, 2, "icon_heat", Palette::Ember);
    heat.GetObject().Add<WpHotFillHud>();
    // Heat and frost share one line. The frost's bar is laid into the track that holds the heat's
    // fill, and its own track image is switched off, since it would cover the heat beneath.
    UiImage& frost = Bar(*heat.GetObject().Parent(), At::Fill(), Palette::Ice);
    frost.GetObject().Parent()->Require<UiImage>().SetEnabled(false);
    frost.GetObject().Add<WpFreezeFillHud>();
}

void AddBalances(SceneObject& panel)
{
    // No currency is set for the coins, so this counter relies on the default of CurrencyText.
    Counter(panel, "icon_coin", At::TopLeft(22, 128, 146, 38)).Text.GetObject().Add<CurrencyText>();
    auto& diamonds =
        Counter(panel, "icon_diamond", At::TopLeft(182, 128, 114, 38)).Text.GetObject().Add<CurrencyText>();
    diamonds.Currency = CurrencyType::Diamond;
}

void AddMission(SceneObject& panel)
{
    // The pill is see-through, and the sky's flyers and their bars would read through it as if they were on top.
    // A second one under it leaves the world a twentieth of its strength.
    UiImage& backing = Picture(panel, "pill", At::Top(0, 14, 260, 42));
    UiImage& pill = Picture(backing, "pill", At::Fill());
    Value(pill, At::Fill(16, 2, 16, 4), Style::Body.Sized(22)).GetObject().Add<MissionInfo>();
}

void AddCrosshair(SceneObject& panel)
{
    Icon(panel, "crosshair", At::Size(56, 56)).GetObject().Add<Crosshair>();
}

void AddCountDown(SceneObject& panel)
{
    SceneObject& object = Group(panel, "CountDown");
    object.Add<AudioSource>().Volume = Levels::Battle;
    auto& countDown = object.Add<CountDown>();
    countDown.DownClip = Sound("battle/Count");
    countDown.GoClip = Sound("battle/Go");
    // Each beat lands at 1.3 times the style's size, about 109 units, settles to 84 after 0.2
    // seconds and then shrinks slowly to 0.9.
    countDown.Text = AddPoundingText(object, At::Center(0, 140, 800, 200), Style::Hud.Sized(84),
                                     {{0, 1.3f}, {0.2f, 1}, {1.3f, 0.9f}});
}

void AddPraise(SceneObject& panel)
{
    UiText& line = Value(panel, At::Top(0, 76, 600, 64), Style::Banner.Sized(40));
    AddFading(line, 0.12f, 0.5f);
    // Scales the whole line rather than its font size, as AddPoundingText would.
    line.GetObject().Add<HeartPoundingTransform>().Scale = {{0, 0.6f}, {0.14f, 1.18f}, {0.32f, 1}};
    auto& praise = line.GetObject().Add<PlayerText>();
    praise.Text = line;
    praise.Duration = 2;
}

/// The counter itself stays outside the panel, since it pays for kills whether or not anything is shown.
void AddCombo(SceneObject& canvas, SceneObject& panel)
{
    // Shared by the running count and the result, so that the result appears where the count
    // stood.
    const Box place = At::TopRight(20, 196, 160, 110);
    auto& combo = canvas.AddChild("Combo").Add<Combo>();

    SceneObject& running = Group(panel, "ComboCount", place);
    Picture(running, "glow", At::Fill(-24), Palette::Ember.WithAlpha(0.7f));
    Label(running, "HudCombo", At::BottomBand(4, 32), Style::Hud.Sized(22));
    combo.CountText = AddPoundingText(running, At::TopBand(0, 80), Style::Banner, {{0, 1.5f}, {0.18f, 1}, {5, 1}});
    // With both times at zero the group shows and clears at once, with its glow, label and number
    // together.
    combo.CountFading = AddGroupFading(running, 0, 0);
    combo.CountFading->SmoothStep = true;

    // A child of the panel and not of the running group, so that it can still be seen when that
    // group has cleared.
    combo.ResultText = AddPoundingText(panel, place, Style::Banner.Tinted(Palette::Turquoise),
                                       {{0, 0.6f}, {0.2f, 1.15f}, {0.4f, 1}, {1.4f, 1}});
    AddFading(combo.ResultText->GetObject().Require<UiText>(), 0, 1.4f).SmoothStep = true;
}

void BuildHealthBar(SceneObject& object)
{
    object.Add<Canvas>().Mode = CanvasMode::World;
    RectTransform::Of(object).SetSizeDelta({120, 20});
    KeepLeftToRight(object);

    auto& bar = object.Add<HealthHud>();
    object.Add<BarSize>();
    bar.Fill = Bar(object, At::Fill(), Palette::Crimson);
    // The fill's parent is the track, so the content takes in the whole bar and not just its
    // coloured part.
    bar.Content = bar.Fill->GetObject().Parent();
}

}  // namespace

void BuildHud(SceneObject& object)
{
    AddCanvas(object);
    AddHudOverlays(object);

    SceneObject& panel = Group(object, "Panel");
    object.Add<Hud>().Panel = panel;

    AddCrosshair(panel);
    AddVitals(panel);
    AddBalances(panel);
    AddMission(panel);
    // Has to come before AddHudControls, which looks up "Map" in the panel and requires it.
    AddHudMap(panel);
    AddCombo(object, panel);
    AddPraise(panel);
    AddCountDown(panel);
    AddHudControls(panel);
}

void AddSightOverlay(Player& player)
{
    SceneObject& canvas = player.GetObject().AddChild("SightOverlay");
    // One step below the HUD in order, so that the vignette does not darken the buttons and
    // gauges.
    AddCanvas(canvas, Order::Hud - 1);

    SceneObject& sights = Hidden(Group(canvas, "Sights"));
    Picture(sights, "textures/ui/vignette.png", At::Fill(), Palette::Night.WithAlpha(0.75f));
    Icon(sights, "sights", At::Size(440, 440));

    auto& overlay = canvas.Add<WeaponAimHud>();
    overlay.Player = player;
    overlay.EnableInAim = {sights};
    // Full at once, then clear over 0.3 seconds.
    overlay.Fading = AddFading(Picture(canvas, "textures/ui/vignette.png", At::Fill(), Palette::Night), 0, 0.3f);
}

Template& HealthBarTemplate()
{
    return Template::Define("Hud/HealthBar", BuildHealthBar);
}

HeartPoundingText& AddPoundingText(Node parent, const Box& box, const TextStyle& style, AnimationCurve scale)
{
    UiText& text = Value(parent, box, style);
    // Fitting the text to its box would work against the pulse, which sets the font size itself.
    text.BestFit = false;
    auto& pulse = text.GetObject().Add<HeartPoundingText>();
    // Turns a size in canvas units into the share that HeartPoundingText expects. If PulseUnit
    // were 200, a style of 84 would give 0.42.
    pulse.FontSizeFactor = style.Size / PulseUnit;
    pulse.OutlineSizeFactor = pulse.FontSizeFactor * PulseOutlineShare;
    pulse.Scale = std::move(scale);
    return pulse;
}

Fading& AddFading(UiGraphic& graphic, float toFull, float toClear)
{
    auto& fading = graphic.GetObject().Add<Fading>();
    fading.UIElement = graphic;
    // Fading names its times the other way round from what one may expect here: fading out leads
    // to full alpha, and fading in leads back to clear.
    fading.FadeOutTime = toFull;
    fading.FadeInTime = toClear;
    fading.SetAlpha(0);
    return fading;
}

Fading& AddGroupFading(SceneObject& group, float toFull, float toClear)
{
    // There is no single graphic to fade here, so the alpha has to act through a CanvasGroup,
    // which covers the children too.
    group.Add<CanvasGroup>();
    auto& fading = group.Add<Fading>();
    fading.FadeOutTime = toFull;
    fading.FadeInTime = toClear;
    fading.SetAlpha(0);
    group.Add<UI::FadingCanvas>();
    return fading;
}

}  // namespace Thalor::Content
