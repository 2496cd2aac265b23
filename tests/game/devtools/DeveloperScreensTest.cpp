/*
 * These tests drive the developer screens the way a person would, by clicking, typing and pressing
 * keys in a game that is rendered offscreen, and then compare the screens with the profile and the
 * database. The fixture restarts the game with the developer switch on, and its helpers find a
 * screen, open it and reach its buttons by their text. Clicks depend on where the GUI last placed
 * a control, so frames are run before them. Later tests cover the game without the switch, the
 * ragdoll button in a battle, and the small scene aids. Several tests also save pictures of what
 * they show.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/devtools/LoadingTestUI.h"
#include "game/devtools/SceneAids.h"
#include "game/devtools/SimulateScore.h"
#include "game/devtools/TestAttackGenerator.h"
#include "game/devtools/TestEnemies.h"
#include "game/devtools/TestSaveSlots.h"
#include "game/pages/PageTest.h"
#include "game/startup/Loading.h"

namespace Thalor::Game {
namespace {

using Framework::GUI::BaseControl;
using Framework::GUI::Button;

/// The main menu or the loading screen, in a game started with the developer switch.
class DeveloperScreens : public PageTest {
protected:
    // The option is set before the restart because the screens are put in place as the game
    // starts. The buttons are looked up by their English text, so the language is fixed as well.
    DeveloperScreens() : PageTest(Display::Offscreen)
    {
        Options.Developer = true;
        RestartGame();
        Localization::SetSelectedLanguage(Language::English);
    }

    // A missing screen ends the test with a message that names its type, and callers can use the
    // result without a check.
    template <class T>
    static T& Find()
    {
        T* found = Scenes::FindFirst<T>();
        if (!found)
            throw std::runtime_error(fmt::format("No {} is in the scene", Log::TypeName(typeid(T))));
        return *found;
    }

    /// Clicks a point of the GUI, whose y runs down.
    void ClickAt(Vector2 point) { Click(Screen::FlipY(point)); }
    /// Clicks the middle of a control as the GUI last placed it.
    void ClickOn(const BaseControl& control)
    {
        // The frame lays the GUI out again, so a control that has just appeared or moved has its
        // current area before the click.
        RunFrames();
        ClickAt(control.RenderArea().Center());
    }
    /// Opens a screen of the main menu by its button, and checks that it shades the menu.
    void Open(DeveloperScreen& screen)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with its next line.
        ASSERT_FALSE(screen.IsOpen());
        ASSERT_FALSE(screen.BlockScreen->IsActive());
        ClickAt(screen.OpenerPlacement.Center());
        ASSERT_TRUE(screen.IsOpen());
        EXPECT_TRUE(screen.BlockScreen->IsActive());
    }

    /// Clicks the field, takes out what it holds and types the text.
    void TypeInto(const BaseControl& field, std::u32string_view text)
    {
        ClickOn(field);
        // The field is emptied by eight backspaces, so it must not hold more than eight characters
        // beforehand.
        for (int count = 0; count < 8; ++count)
            Tap(Key::Backspace);
        for (const char32_t character : text) {
            // One frame is run per character, so the field takes each in before the next arrives.
            Input::Inject(InputEvent::Typed(character));
            RunFrames();
        }
    }

    static Button& ButtonOf(Framework::GUI::Panel& panel, std::string_view text)
    {
        // The search goes through the controls in order and descends into a nested panel as soon
        // as it meets one. The first button with the text wins, so a text used twice in one panel
        // tree reaches just the earlier one.
        for (BaseControl& control : panel.Controls) {
            if (auto* button = dynamic_cast<Button*>(&control); button && button->Content.Text == text)
                return *button;
            if (auto* inner = dynamic_cast<Framework::GUI::Panel*>(&control))
                if (Button* found = FindButton(*inner, text))
                    return *found;
        }
        throw std::runtime_error(fmt::format("No button \"{}\"", text));
    }
    // This turns the exception of ButtonOf into null. ButtonOf needs that for its inner panels,
    // where a miss means going on with the next control and not giving up.
    static Button* FindButton(Framework::GUI::Panel& panel, std::string_view text)
    {
        try {
            return &ButtonOf(panel, text);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

    void Picture(std::string_view name) { Snapshot(2).SavePng(PicturePath(name)); }
};

TEST_F(DeveloperScreens, SaveSlotsKeepWholeProfilesAndPutThemBack)
{
    OpenMenu();
    auto& slots = Find<TestSaveSlots>();
    // A replacement may well be made where the old one was, so only its handle tells them apart.
    const Engine::Handle first = slots.GetHandle();
    EXPECT_FALSE(slots.IsOpen());
    EXPECT_FALSE(slots.BlockScreen->IsActive());
    EXPECT_EQ(slots.Skin->Label.FontSize, 30);
    EXPECT_EQ(slots.Skin->Button.FontSize, 22);
    ClickOn(slots.OpenHideButton());
    ASSERT_TRUE(slots.IsOpen());
    EXPECT_TRUE(slots.BlockScreen->IsActive());
    Picture("developer-save-slots");

    Profile().AttackNumber = 40;
    Database().AddCurrency(CurrencyType::Coin, 500);
    const uint32_t savedCoins = Coins();
    ClickOn(ButtonOf(slots.GetSlot(0), "Save"));
    EXPECT_NE(Prefs::GetString("SAVESLOT0").find("<"), std::string::npos);

    // An empty slot and one that is not a profile change nothing.
    Prefs::SetString(TestSaveSlots::GetSlotKey(2), "not a profile");
    // The profile is moved away from what slot 0 holds, so that a load that does nothing can be
    // told from one that works.
    Profile().AttackNumber = 3;
    Database().AddCurrency(CurrencyType::Coin, 70);
    ClickOn(ButtonOf(slots.GetSlot(1), "Load"));
    ClickOn(ButtonOf(slots.GetSlot(2), "Load"));
    // Slots are counted from 0 in the code and from 1 in the message, so index 2 is reported as
    // slot 3.
    EXPECT_EQ(Logs.Take(LogType::Error, "Save slot 3 could not be loaded"), 1);
    // A successful load rebuilds the menu shortly afterwards. After this wait the same handle
    // shows that no rebuild was started.
    RunSeconds(1.5);
    EXPECT_EQ(*Profile().AttackNumber, 3);
    EXPECT_EQ(Find<TestSaveSlots>().GetHandle(), first);

    // The profile and coins are back at once, while the menu is replaced later. During the change
    // there may be no screen at all, so the wait accepts that as well as a new handle. The new
    // screen starts closed.
    ClickOn(ButtonOf(slots.GetSlot(0), "Load"));
    EXPECT_EQ(*Profile().AttackNumber, 40);
    EXPECT_EQ(Coins(), savedCoins);
    ASSERT_TRUE(RunUntil(
        [&] {
            const TestSaveSlots* found = Scenes::FindFirst<TestSaveSlots>();
            return !found || found->GetHandle() != first;
        },
        5));
    EXPECT_FALSE(Find<TestSaveSlots>().IsOpen());
}

TEST_F(DeveloperScreens, TheAttackPreviewCountsTheEnemiesOfOneSubAttack)
{
    OpenMenu();
    auto& preview = Find<TestAttackGenerator>();
    Picture("developer-main-menu");
    Open(preview);
    const Framework::UI::MenuPage* start = &Top();
    Framework::GUI::Panel& grid = preview.GetFrame().Grid();

    // A 0 is raised to 1, the lowest attack, and both the field and the profile show the corrected
    // number.
    TypeInto(preview.InputNumber, U"0");
    ClickOn(ButtonOf(grid, "Generate"));
    EXPECT_EQ(preview.InputNumber.Text(), "1");
    EXPECT_EQ(*Profile().AttackNumber, 1);
    EXPECT_TRUE(preview.Result.Text().starts_with("Attack Number: <b>1</b>,   Wave: <b>1</b>,   Attack: <b>1</b>\n\n"))
        << preview.Result.Text();

    // From 1 the steps lead over 11, 21 and 31 to 30, 31 and 32. The profile is checked after
    // Generate, which applies the number.
    for (const std::string_view step : {"+10", "+10", "+10", "-1", "+1", "+1"})
        ClickOn(ButtonOf(grid, step));
    EXPECT_EQ(preview.InputNumber.Text(), "32");
    ClickOn(ButtonOf(grid, "Generate"));
    EXPECT_EQ(*Profile().AttackNumber, 32);
    // The text has five lines: the heading, a blank, the counts, a blank and the list of names.
    // Hence the indices 0, 2 and 4 below.
    const std::vector<std::string> parts = Strings::Split(preview.Result.Text(), '\n');
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], fmt::format("Attack Number: <b>32</b>,   Wave: <b>{}</b>,   Attack: <b>{}</b>",
                                    Database().WaveNumber(), Database().AttackInWave()));
    // The counts, by type in their order, agree with the list.
    const std::vector<std::string> names = Strings::Split(parts[4], ',');
    std::string expected;
    // The expected line is rebuilt from the list in the order of AllEnemyTypes. Types that do not
    // occur are left out, and the separator goes before every entry but the first.
    for (const EnemyType type : AllEnemyTypes) {
        const auto count =
            std::ranges::count_if(names, [&](const std::string& name) { return Strings::Trim(name) == NameOf(type); });
        if (count > 0)
            expected += fmt::format("{}{}: <b>{}</b>", expected.empty() ? "" : ",   ", NameOf(type), count);
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(parts[2], expected);
    Picture("developer-attack-preview");
    // The menu lies under the preview, so a click that passed through could have opened another
    // page.
    EXPECT_EQ(&Top(), start) << "the menu heard a click on the preview";

    // Steps of ten lead from 32 to 22, 12 and 2, and the remaining clicks stop at 1 instead of
    // going below it.
    for (int step = 0; step < 5; ++step)
        ClickOn(ButtonOf(grid, "-10"));
    EXPECT_EQ(preview.InputNumber.Text(), "1");
}

TEST_F(DeveloperScreens, TheScoreSimulationEmptiesItsTableForAWholeNumber)
{
    OpenMenu();
    auto& simulation = Find<SimulateScore>();
    Open(simulation);
    // A row is put in by hand so that a cleared table can be told from one that was left alone.
    // "x" is no number and leaves the row, while "-4" is one, so the table is emptied and the
    // number raised to 1.
    simulation.Content.Controls.Add(simulation.RowTemplate());
    TypeInto(simulation.InputNumber, U"x");
    ClickOn(ButtonOf(simulation.GetFrame().Grid(), "Simulate"));
    EXPECT_EQ(simulation.Content.Controls.Count(), 1);
    TypeInto(simulation.InputNumber, U"-4");
    ClickOn(ButtonOf(simulation.GetFrame().Grid(), "Simulate"));
    EXPECT_EQ(simulation.Content.Controls.Count(), 0);
    EXPECT_EQ(simulation.InputNumber.Text(), "1");
    EXPECT_NE(SimulationScoreRow().Background(), nullptr);
    // A second screen is opened while this one is still open, and the simulation must still close
    // by its own opener.
    Open(Find<TestAttackGenerator>());
    Picture("developer-score-simulation");
    ClickAt(simulation.OpenerPlacement.Center());
    EXPECT_FALSE(simulation.IsOpen());
    EXPECT_FALSE(simulation.BlockScreen->IsActive());
}

TEST_F(DeveloperScreens, TheLoadingChooserSetsTheAttackByNumberOrSlider)
{
    // An empty scene is registered as the one to load, so the loading screen has a valid target
    // without starting a battle.
    Scenes::Register("Quiet", [](Scene&) {});
    Framework::SceneLoadManager::SetScenesToLoad(Framework::LoadSceneData::FromNames({"Quiet"}));
    // The number is set before the scene loads, because the chooser takes its starting value from
    // the profile.
    Profile().AttackNumber = 7;
    Scenes::Load(SceneNames::Loading);
    RunFrames();
    // The screen stays while the chooser is being worked.
    Find<Game::Loading>().SetEnabled(false);
    RunFrames();
    auto& chooser = Find<LoadingTestUI>();
    EXPECT_EQ(chooser.InputWaveNumber.Text(), "7");
    EXPECT_EQ(chooser.SliWaveNumber.Value(), 7);
    const auto info = [] { return fmt::format("{}_{}", Database().WaveNumber(), Database().AttackInWave()); };
    EXPECT_EQ(chooser.WaveInfo.Text(), info());

    TypeInto(chooser.InputWaveNumber, U"0");
    EXPECT_EQ(*Profile().AttackNumber, 1);
    TypeInto(chooser.InputWaveNumber, U"37");
    EXPECT_EQ(*Profile().AttackNumber, 37);
    EXPECT_EQ(chooser.SliWaveNumber.Value(), 37);
    EXPECT_EQ(chooser.WaveInfo.Text(), info());
    // 900 lies beyond the end of the slider. The slider stops at its maximum, but that must not
    // write back and lower the attack number in the profile.
    TypeInto(chooser.InputWaveNumber, U"900");
    EXPECT_EQ(chooser.SliWaveNumber.Value(), chooser.SliWaveNumber.MaxValue());
    EXPECT_EQ(*Profile().AttackNumber, 900);
    Picture("developer-loading-chooser");

    // This goes the other way, from the slider to the field and the profile. Home moves the slider
    // to its lowest value, 1.
    chooser.SliWaveNumber.Focus();
    Tap(Key::Home);
    EXPECT_EQ(chooser.InputWaveNumber.Text(), "1");
    EXPECT_EQ(*Profile().AttackNumber, 1);
    ClickOn(ButtonOf(chooser.GetFrame().Grid(), "Continue"));
    EXPECT_FALSE(chooser.GetObject().IsActive());
}

/// The same game without the switch.
using NoDeveloperSwitch = PageTest;

TEST_F(NoDeveloperSwitch, KeepsTheDeveloperScreensAway)
{
    // The switch is off by default. The searches below include inactive objects, so a screen that
    // was merely hidden would be found and fail the test.
    EXPECT_FALSE(RunOptions{}.Developer);
    OpenMenu();
    EXPECT_EQ(Scenes::FindFirst<TestSaveSlots>(Search::IncludeInactive), nullptr);
    EXPECT_EQ(Scenes::FindFirst<TestAttackGenerator>(Search::IncludeInactive), nullptr);

    // A screen placed in a scene by hand disables itself within a frame and logs how to turn the
    // developer screens on.
    auto& placed = Spawn<TestSaveSlots>();
    RunFrames();
    EXPECT_FALSE(placed.IsEnabled());
    EXPECT_EQ(Logs.Take(LogType::Warning, "start the game with --developer"), 1);
}

/// A battle that is drawn.
class RagdollToggle : public BattleTest {
protected:
    RagdollToggle() : BattleTest(Display::Offscreen)
    {
        Screen::SuspendDrawing(true);
        Framework::Localization::SetSelectedLanguage(Framework::Language::English);
    }
};

TEST_F(RagdollToggle, ItsButtonHandsAnEnemyToItsRagdollAndBack)
{
    // A fatal failure inside StartBattle would merely return from it. The wrapper makes it end
    // this test as well, before an enemy is looked for.
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    ASSERT_TRUE(RunUntil([] { return NearestEnemy() != nullptr; }, 20));
    SceneObject& enemy = NearestEnemy()->GetObject();
    auto& ragdoll = enemy.Require<Framework::AnimatorRagdoller>();
    auto& toggle = enemy.Add<RagdollerSwitchButton>();
    // The rectangle starts at 560, 70 and is 160 by 28, so its middle is at 560 + 80 and 70 + 14.
    // That is the point 640, 84 that press clicks, and the two have to be changed together.
    toggle.Position = {560, 70, 160, 28};
    Snapshot(2).SavePng(PicturePath("developer-ragdoll-toggle"));
    // The battle holds the mouse as a finger until it is let go, as a pause does.
    Input::SetMouseCaptured(false);
    const auto press = [&] { Click(Screen::FlipY(Vector2(640, 84))); };
    press();
    EXPECT_TRUE(ragdoll.IsRagdolled());
    // Going limp is checked right after the press, but the way back is given a second before the
    // check.
    RunSeconds(1);
    press();
    RunSeconds(1);
    EXPECT_FALSE(ragdoll.IsRagdolled());
}

using SceneAids = GameTest;

TEST_F(SceneAids, ASpawnerMakesItsCopiesOneAnIntervalApartAndTheyWalkToThePost)
{
    const Template& dummy = Template::Define("Tests/Dummy", [](SceneObject& object) { object.Add<TestEnemy>(); });
    auto& spawner = Spawn<TestEnemySpawner>([&](TestEnemySpawner& made) {
        made.Template = const_cast<Template&>(dummy);
        made.Interval = 0.5f;
    });
    // After 0.45 seconds nothing has been made, and at 0.55 there is one, so the first copy also
    // waits for a full interval of 0.5.
    RunSeconds(0.45);
    EXPECT_EQ(spawner.SpawnedCount(), 0);
    RunSeconds(0.1);
    ASSERT_EQ(spawner.SpawnedCount(), 1);
    TestEnemy& first = *Scenes::FindFirst<TestEnemy>();
    EXPECT_EQ(first.GetActorType(), ActorType::Enemy);
    const Vector3 start = first.GetTransform().Position();
    EXPECT_EQ(start.y, 1);
    RunSeconds(0.2);
    // Ten metres a second, level, towards the post.
    const Vector3 towardsPost = glm::normalize(Vector3(-start.x, 0, -start.z));
    // Ten metres a second over 0.2 seconds are 2 metres. The tolerance of 0.2 metres allows for
    // the frame in which the walk is measured.
    EXPECT_LT(glm::distance(first.GetTransform().Position(), start + towardsPost * 2.f), 0.2f);
    // About 3.05 seconds have passed, enough for six intervals, yet the count is 5 and stays
    // there, so the spawner stops after five. The first copy is about 2.5 seconds old and must
    // still be alive.
    RunSeconds(2.3);
    EXPECT_EQ(spawner.SpawnedCount(), 5);
    EXPECT_EQ(ActorManager::Enemies().front().Get(), &first);
    // Each lives 3 to 5 seconds.
    RunSeconds(5.5);
    EXPECT_EQ(spawner.SpawnedCount(), 5);
    EXPECT_EQ(Scenes::FindAll<TestEnemy>().size(), 0u);
}

TEST_F(SceneAids, RenderLoadSwitchesAShareOfTheRenderersAndTheHud)
{
    std::vector<Ref<MeshRenderer>> shapes;
    for (int index = 0; index < 4; ++index)
        shapes.emplace_back(SceneObject::Create("Shape").Add<MeshRenderer>());
    SceneObject& hud = SceneObject::Create("Hud");
    auto& load = Spawn<RenderManager>([&](RenderManager& made) { made.HUDs = {hud}; });
    // The pattern has one digit per shape in the order of creation, 1 for a renderer that is
    // enabled. A share of 0.5 therefore reads "1100": the earlier half stays on.
    const auto shown = [&] {
        RunFrames();
        std::string pattern;
        for (const Ref<MeshRenderer>& shape : shapes)
            pattern += shape->IsEnabled() ? '1' : '0';
        return pattern;
    };
    EXPECT_EQ(shown(), "1111");
    load.SetPercent(0.5f);
    EXPECT_EQ(shown(), "1100");
    load.SetPercent(0);
    EXPECT_EQ(shown(), "0000");
    load.ToggleHUD();
    EXPECT_FALSE(hud.IsActive());
    load.ToggleHUD();
    EXPECT_TRUE(hud.IsActive());

    // Moving back by 1 from 0.3 would give -0.7, so the time is held at 0.
    auto& frozen = Spawn<FreezeCharacter>([](FreezeCharacter& made) { made.Time = 0.3f; });
    frozen.UpdateAnimation(-1);
    EXPECT_EQ(frozen.Time, 0);
    EXPECT_FALSE(SceneObject::Create("Hidden", [](SceneObject& object) { object.Add<TestObject>(); }).IsActive());
}

}  // namespace
}  // namespace Thalor::Game
