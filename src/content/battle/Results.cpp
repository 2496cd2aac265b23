#include "content/battle/Results.h"

#include "content/audio/Music.h"
#include "content/audio/Sounds.h"
#include "content/hud/Hud.h"
#include "content/menus/Balances.h"
#include "content/ui/Kit.h"
#include "content/ui/Transition.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/audio/DynamicSoundVolume.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/Global.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/EventSequence.h"
#include "framework/modules/InternetChecker.h"
#include "framework/modules/LinkActivation.h"
#include "framework/ui/ImageFill.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/HeartPoundingText.h"
#include "game/battle/hud/HeartPoundingTransform.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/hud/ScaleIn.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/Counter.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/menus/widgets/CurrencyText.h"
#include "game/menus/widgets/VideoScoreText.h"
#include "game/menus/widgets/XpUI.h"

namespace Thalor::Content {

using namespace Kit;
using Game::ContinueScreen;
using Game::CurrencyType;
using Game::ResultsScreen;

namespace {

/// Plays a sound whenever its object appears.
class Chime : public Component {
public:
    std::shared_ptr<AudioClip> Clip;

protected:
    void OnEnable() override
    {
        Framework::Global::Instance()->PlayOneShot(GetObject().GetInParents<AudioSource>(), Clip,
                                                   Framework::SoundCategory::FX);
    }
};

/// The menu's calm theme, which comes in under the results once their fanfare has rung, so that the screen does not
/// fall near silent while the player reads it. The menu then goes on with the same theme. The theme is chosen as the
/// screen appears, since the battle chooses it as it begins.
class Bed : public Component {
public:
    static constexpr double Delay = 1.5;  ///< Seconds after the screen appears.

protected:
    void OnEnable() override
    {
        auto& source = GetObject().Require<AudioSource>();
        source.Clip = MenuTheme();
        source.Loop = true;
        source.PlayScheduled(AudioSystem::Get().Clock() + Delay);
    }
};

/// Gives the results the title and the fanfare of a win or of a loss. It goes before the ResultsScreen on its object.
class Verdict : public Component {
public:
    Ref<SceneObject> Won;
    Ref<SceneObject> Lost;

protected:
    void OnEnable() override
    {
        const bool won = Game::WaveManager::Instance()->IsWaveCompleted();
        Won->SetActive(won);
        Lost->SetActive(!won);
        GetObject().Require<ResultsScreen>().Part1 = Sound(won ? "battle/Victory" : "battle/Defeat");
    }
};

/// A hidden screen whose sequence has so many evenly spaced events.
SceneObject& AddScreen(Game::Hud& hud, std::string name, int events, float interval)
{
    SceneObject& screen = Hidden(Group(hud, std::move(name)));
    screen.Add<AudioSource>();
    screen.Add<Transition>();
    auto& sequence = screen.Add<Framework::EventSequence>();
    for (int i = 0; i < events; ++i)
        sequence.TimeEvents.push_back({.Name = {}, .Time = float(i) * interval});
    Shade(screen, 0.5f);
    return screen;
}

/// Makes the element land on the screen when it is revealed.
SceneObject& Landing(Node element, std::string_view sound = {})
{
    auto& scale = element->Add<Game::ScaleIn>();
    scale.Scale = 1.12f;
    scale.Duration = 0.14f;
    if (!sound.empty())
        element->Add<Chime>().Clip = Sound(sound);
    return *element;
}

void AddBalances(Node screen)
{
    Counter(screen, "icon_coin", At::TopRight(24, 20, 170, 44)).Text.GetObject().Add<Game::CurrencyText>();
    Counter(screen, "icon_diamond", At::TopRight(214, 20, 150, 44))
        .Text.GetObject()
        .Add<Game::CurrencyText>()
        .Currency = CurrencyType::Diamond;
}

// The offer of a revive

Game::Counter& AddCountdown(SceneObject& offer)
{
    SceneObject& dial = Group(offer, "Counter", At::Top(0, 112, 170, 170));
    Icon(dial, "disc", At::Fill(6), Palette::Night);
    Icon(dial, "ring", At::Fill(), Palette::Gold);

    auto& counter = dial.Add<Game::Counter>();
    counter.Clip = Sound("battle/HeartBeat");
    counter.LastClip = Sound("ui/Denied");
    // The curve runs on, so that the number stays while the count is held.
    counter.Text = AddPoundingText(dial, At::Fill(), Style::Hud.Sized(80), {{0, 1.25f}, {0.2f, 1}, {3600, 1}});
    return counter;
}

void AddReviveButtons(SceneObject& offer, ContinueScreen& screen)
{
    auto& row = Row(offer, At::BottomBand(112, 84, 36));
    const auto pay = PriceButton(row, "Revive", At::Size(250, 84));
    OnClick(pay.Button, screen, &ContinueScreen::SaveMe);
    screen.Price = pay.Price;
    screen.PriceShown.Add(&pay.Button, [&button = pay.Button, &icon = pay.Currency](const Game::Price& price) {
        icon.Sprite = SpriteOf(CurrencyIcon(price.Currency));
        button.Interactable = Game::GameDatabase::Instance()->CanBuy(price);
    });

    auto& video = Button(row, "WatchVideo", At::Size(270, 84), Look::Primary, "icon_video");
    screen.VideoChance = OnClick(video, screen, &ContinueScreen::ShowVideoChance).GetObject();
    OnClick(Button(offer, "GiveUp", At::Bottom(0, 34, 250, 64)), screen, &ContinueScreen::Exit);
}

ContinueScreen& AddContinueScreen(Game::Hud& hud)
{
    const Box frame = At::Center(0, -16, 620, 500);
    SceneObject& root = AddScreen(hud, "Continue", 2, 0.45f);
    auto& screen = root.Add<ContinueScreen>();
    screen.Clip = Sound("battle/Continue");
    AddBalances(root);

    SceneObject& panel = Landing(Panel(root, frame));
    Ribbon(panel, "YouHaveFallen", At::Top(0, -26, 420, 68));
    Label(panel, "ReviveQuestion", At::TopBand(58, 40, 36));

    SceneObject& offer = Group(root, "Offer", frame);
    offer.Add<Transition>();
    screen.Counter = AddCountdown(offer);
    AddReviveButtons(offer, screen);

    screen.Enables = {panel, offer};
    return screen;
}

// The results

Box LineBox(int row)
{
    constexpr float Height = 76;
    return At::TopBand(62 + float(row) * (Height + 10), Height, 40);
}

SceneObject& AddLine(SceneObject& sheet, int row, std::string_view icon)
{
    SceneObject& line = Landing(Card(sheet, LineBox(row)), "battle/Reveal");
    Icon(line, icon, At::Left(16, 0, 52, 52));
    return line;
}

UiText& AddFigure(SceneObject& line, std::string_view captionKey)
{
    Label(line, captionKey, At::Left(84, 0, 280, 44), Style::Body.Sized(26).Start());
    return Value(line, At::Right(24, 0, 180, 52), Style::Heading.Sized(36).End());
}

void AddExperience(SceneObject& line)
{
    UiText& level = Value(line, At::Left(84, 0, 150, 44), Style::Number.Start());
    level.GetObject().Add<Game::HeartPoundingTransform>().Scale = {{0, 1}, {0.12f, 1.3f}, {0.4f, 1}};

    auto& xp = line.Add<Game::XpUI>();
    xp.Lable = level;
    xp.Fill = Bar(line, At::Right(24, 0, 290, 26)).GetObject().Add<UI::ImageFillLinearValue>();
    xp.Fill->Speed = 2;
}

void AddLevelReward(SceneObject& sheet, ResultsScreen& screen)
{
    SceneObject& card = Landing(Card(sheet, LineBox(3), true), "battle/LevelUp");
    Spinner(card, At::Left(-8, 0, 100, 100), "rays", 30);
    Icon(card, "icon_star_on", At::Left(16, 0, 52, 52));
    Label(card, "LevelUp", At::Left(84, 0, 280, 44), Style::Heading.Start());
    screen.XpRewards = Amount(card, "icon_diamond", At::Right(24, 0, 180, 48), Style::Number.Sized(36).End()).Text;
    screen.XpRewardPanel = card;

    auto& hint = card.Add<Framework::Modules::LinkActivation>();
    hint.Inverse = true;
    hint.Links = {Label(sheet, "LevelHint", LineBox(3), Style::Small.Sized(22)).GetObject()};
}

void AddResultButtons(SceneObject& sheet, ResultsScreen& screen)
{
    auto& row = Row(sheet, At::BottomBand(34, 84, 36));
    screen.Buttons = Landing(row);

    const auto video = PriceButton(row, "WatchAndEarn", At::Size(270, 84));
    video.Price.GetObject().Add<Game::VideoScoreText>();
    screen.VideoChance = OnClick(video.Button, screen, &ResultsScreen::ShowVideoChance).GetObject();
    OnClick(Button(row, "Continue", At::Size(270, 84), Look::Primary), screen, &ResultsScreen::Continue);
}

void AddRateDialog(SceneObject& root, ResultsScreen& screen)
{
    SceneObject& dialog = Hidden(Group(root, "RateDialog"));
    dialog.Add<Transition>();
    Shade(dialog);
    auto& panel = Panel(dialog, At::Size(600, 330));
    Ribbon(panel, "RateTitle", At::Top(0, -26, 440, 68));

    auto& stars = Row(panel, At::TopBand(64, 52), 8);
    for (int i = 0; i < 5; ++i)
        Icon(stars, "icon_star_on", At::Size(52, 52));
    Label(panel, "RateRequest", At::TopBand(128, 84, 44), Style::Body.Wrapped());

    auto& buttons = Row(panel, At::BottomBand(34, 68, 36));
    OnClick(Button(buttons, "RateLater", At::Size(230, 68)), screen, &ResultsScreen::Continue);
    OnClick(Button(buttons, "Rate", At::Size(230, 68), Look::Primary), screen, &ResultsScreen::Rate);
    screen.RateDialog = dialog;
}

void AddTitles(SceneObject& panel, Verdict& verdict)
{
    const Box place = At::Top(0, -26, 440, 68);
    verdict.Won = Group(panel, "Won");
    verdict.Lost = Group(panel, "Lost");
    Ribbon(*verdict.Won, "WaveWon", place);
    Ribbon(*verdict.Lost, "BattleOver", place);
}

ResultsScreen& AddResultsScreen(Game::Hud& hud)
{
    constexpr int Parts = 4;
    SceneObject& root = AddScreen(hud, "Results", Parts + 1, 0.45f);
    root.Add<Framework::Modules::InternetChecker>().CheckUntilConnect = true;
    auto& verdict = root.Add<Verdict>();
    auto& screen = root.Add<ResultsScreen>();
    screen.Part2 = Sound("ui/Whoosh");
    // At the music's volume, and faded out with the scene as the menu loads.
    SceneObject& bed = root.AddChild("Bed");
    bed.Add<AudioSource>();
    bed.Add<Framework::Audio::DynamicSoundVolume>().Category = Framework::SoundCategory::Music;
    bed.Add<Bed>();
    AddBalances(root);

    SceneObject& sheet = Landing(Panel(root, At::Center(0, -20, 660, 536)));
    AddTitles(sheet, verdict);
    SceneObject& kills = AddLine(sheet, 0, "icon_skull");
    SceneObject& coins = AddLine(sheet, 1, "icon_coin");
    SceneObject& experience = AddLine(sheet, 2, "icon_xp");
    screen.Kills = AddFigure(kills, "EnemiesSlain");
    screen.Coins = AddFigure(coins, "WaveReward");
    AddExperience(experience);
    screen.Enables = {sheet, kills, coins, experience};

    AddLevelReward(sheet, screen);
    AddResultButtons(sheet, screen);
    AddRateDialog(root, screen);
    screen.White = AddFader(root, 0.15f, Color::White);
    screen.White->FadeInTime = 0.8f;
    return screen;
}

}  // namespace

void BuildResults(Game::Hud& hud)
{
    hud.ContinueScreen = AddContinueScreen(hud);
    hud.ResultsScreen = AddResultsScreen(hud);
}

}  // namespace Thalor::Content
