/*
 * Checks how scenes give way to one another behind a fade, together with quitting and check
 * points. Fading out raises the alpha of an image to 1 and covers the picture, and fading in takes
 * it back to 0. A SceneLoadManager covers the screen and then either loads a scene directly or
 * goes through the "Loading" scene, which loads a list of scenes and removes itself. The manager
 * belongs to a scene, so the tests ask for its instance again after each change of scene.
 */
#include "engine/canvas/UiImage.h"
#include "engine/platform/Application.h"
#include "framework/audio/DynamicSoundVolume.h"
#include "framework/core/Global.h"
#include "framework/core/scenes/CheckPoint.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/Loading.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework {
namespace {

using Names = std::vector<std::string>;

void AddFader(SceneObject& object)
{
    auto& fading = object.Add<Fading>();
    fading.FadeInTime = fading.FadeOutTime = 1;
    fading.UIElement = object.Add<UiImage>();
    fading.UIElement->RaycastTarget = false;
    fading.SetAlpha(0);
}

class FadingTest : public EngineTest {
protected:
    FadingTest()
    {
        // Both handlers write to one string, so a test sees which events came and also in what
        // order.
        Fader->FadeInCompleted.Add([this] { Heard += "in "; });
        Fader->FadeOutCompleted.Add([this] { Heard += "out "; });
    }

    Ref<Fading> Fader = SceneObject::Create("Fader", AddFader).Get<Fading>();
    std::string Heard;
};

TEST_F(FadingTest, FadeCoversAndClearsAndComesToRest)
{
    // The first number is the time to cover, the second the time to clear. At 0.25 s the cover is
    // half up; at 1.5 s one of the two clearing seconds has passed, so alpha is 0.5 again; by 2.6
    // s the fade has been over for 0.1 s.
    Fader->Fade(0.5f, 2);
    RunSeconds(0.25);
    EXPECT_NEAR(Fader->UIElement->Color.A, 0.5f, 0.02f);
    RunSeconds(1.25);
    EXPECT_NEAR(Fader->Alpha(), 0.5f, 0.02f);
    RunSeconds(1.1);
    EXPECT_EQ(Heard, "out in ");
    EXPECT_FALSE(Fader->IsFading() || Fader->IsEnabled() || Fader->UIElement->IsEnabled());
}

TEST_F(FadingTest, APartialFadeIsNotAnnouncedAndOnlyRealTimeIgnoresAPause)
{
    Fader->SmoothStep = true;
    Global::IsGamePaused = true;
    Fader->FadeTo(0.5f, 1);
    RunSeconds(1);
    EXPECT_EQ(Fader->Alpha(), 0);

    Time::SetScale(0);
    Fader->Realtime = true;
    Fader->FadeTo(0.5f, 1);
    RunFrames(15);
    // The smooth curve x * x * (3 - 2x) turns a linear level of 0.25 into 0.0625 * 2.5 = 0.15625.
    // It leaves 0.5 unchanged, so the fade still ends exactly on its target.
    EXPECT_NEAR(Fader->Alpha(), 0.15625f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(Fader->Alpha(), 0.5f);
    EXPECT_EQ(Heard, "");
}

TEST_F(FadingTest, AFadeStartedByAHandlerRunsNormally)
{
    // The new fade starts while the old one is still reporting its end, and finishing the old one
    // must not stop it. Half a second into the clearing, at 1.5 s, alpha is 0.5.
    Fader->FadeOutCompleted.Add([&] { Fader->FadeIn(); });
    Fader->FadeOut();
    RunSeconds(1.5);
    EXPECT_NEAR(Fader->Alpha(), 0.5f, 0.02f);
    RunSeconds(1);
    EXPECT_EQ(Heard, "out in ");
    EXPECT_FALSE(Fader->IsFading());
}

class SceneFlowTest : public EngineTest {
protected:
    SceneFlowTest() { Boot(); }

    // Kept apart from the constructor because a test that restarts the engine has to register the
    // scenes and load the menu again. "Day" has no SceneLoadManager, while "Menu" and "Logic" each
    // bring their own.
    void Boot()
    {
        Spawn<Global>();
        Scenes::Register("Day", [](Scene&) {});
        for (const char* name : {"Menu", "Logic"}) {
            Scenes::Register(name, [](Scene& scene) { scene.Add("Exit", AddFader).Add<SceneLoadManager>(); });
        }
        Scenes::Register("Loading", [](Scene& scene) { scene.Add("Screen", AddFader).Add<Loading>(); });
        Scenes::Load("Menu");
        RunFrames();
    }

    bool Reach(std::string_view scene)
    {
        return RunUntil([&] { return Scenes::Active().Name() == scene; }, 20);
    }
};

TEST_F(SceneFlowTest, LoadFadesPictureAndSoundEvenFromAPausedGame)
{
    auto& music = Spawn<AudioSource>();
    music.GetObject().Add<Audio::DynamicSoundVolume>();
    RunFrames();
    Time::SetScale(0);
    Global::IsGamePaused = true;
    SceneLoadManager::Instance()->Load("Day");

    // Covering takes 1 s, but the change of scene comes between 1.4 and 1.6 s. At 1.4 s the
    // picture is therefore fully hidden while a little of the music is still left.
    RunSeconds(1.4);
    const auto cover = SceneLoadManager::Instance()->FadeScreen->UIElement;
    EXPECT_EQ(cover->Color.A, 1);
    EXPECT_TRUE(cover->RaycastTarget);
    EXPECT_TRUE(music.Volume > 0 && music.Volume < 0.2f) << music.Volume;
    RunSeconds(0.2);
    EXPECT_EQ(Scenes::Active().Name(), "Day");
    EXPECT_TRUE(Global::Instance());
}

TEST_F(SceneFlowTest, TheLoadingSceneHoldsTheLastSceneUntilItHasFadedOut)
{
    Names announced;
    SceneLoadManager::Instance()->PrepareLoadScene.Add([&](const Names& names) { announced = names; });
    SceneLoadManager::Instance()->Loading(Names{"Day", "Logic"});
    EXPECT_EQ(announced, (Names{"Day", "Logic"}));
    ASSERT_TRUE(Reach("Loading"));

    const Ref<Loading> screen = Scenes::FindFirst<Loading>();
    RunSeconds(3.5);
    EXPECT_NEAR(screen->Progress(), 0.5f, 0.02f);
    // Once the loading screen is fully covered, the first scene is in and the last one is still
    // held back. Releasing it earlier would show the new scenes before the cover is up.
    ASSERT_TRUE(RunUntil([&] { return screen->GetObject().Require<Fading>().Alpha() == 1; }));
    EXPECT_TRUE(Scenes::Find("Day") && !Scenes::Find("Logic"));

    ASSERT_TRUE(Reach("Day"));
    // The first name in a plain list becomes the active scene. The reference to the loading screen
    // empties when its scene is removed, and the new manager comes from "Logic".
    RunFrames();
    EXPECT_TRUE(Scenes::Find("Logic") && !screen && SceneLoadManager::Instance());
}

TEST_F(SceneFlowTest, EveryListedSceneLoadsWhateverItsShare)
{
    // Each entry holds a name, its share of the progress bar and whether it becomes the active
    // scene. "Logic" adds nothing to the bar, yet it must be loaded and made active.
    SceneLoadManager::Instance()->Loading(LoadSceneData({{"Day", 1, false}, {"Logic", 0, true}}));
    ASSERT_TRUE(Reach("Loading"));
    Scenes::FindFirst<Loading>()->MaxProgressSpeed = 1000;
    ASSERT_TRUE(Reach("Logic"));
    RunFrames();
    EXPECT_TRUE(Scenes::Find("Day") && !Scenes::Find("Loading"));

    SceneLoadManager::Instance()->Loading(Names{"Menu"});
    ASSERT_TRUE(Reach("Menu"));
    EXPECT_FALSE(Scenes::Find("Day") || Scenes::Find("Loading"));
}

TEST_F(SceneFlowTest, AFullBarWaitsForTheLastListedSceneToLoad)
{
    for (const char* name : {"Hills", "River", "Camp"})
        Scenes::Register(name, [](Scene&) {});
    // The scene to activate, "River", is deliberately not the last in the list. The screen may
    // leave only when "Camp" is in as well, although "Day" filled the bar long before.
    SceneLoadManager::Instance()->Loading(
        LoadSceneData({{"Day", 1, false}, {"Hills", 0, false}, {"River", 0, true}, {"Camp", 0, false}}));
    ASSERT_TRUE(Reach("Loading"));
    // The first scene alone fills the bar, and nothing else holds the screen back once it is full.
    const Ref<Loading> screen = Scenes::FindFirst<Loading>();
    screen->MaxProgressSpeed = 1000;
    screen->GetObject().Require<Fading>().FadeOutTime = 0;

    ASSERT_TRUE(Reach("River"));
    RunFrames();
    for (const char* name : {"Day", "Hills", "Camp"})
        EXPECT_TRUE(Scenes::Find(name)) << name;
    EXPECT_FALSE(screen);
}

TEST_F(SceneFlowTest, OnlyPackagedScenesAreTakenFromTheStoredList)
{
    EXPECT_EQ(SceneLoadManager::ScenesToLoad().Names(), Names{"Menu"});
    SceneLoadManager::SetScenesToLoad(LoadSceneData::FromNames({"../Cheat", "Day"}));
    // The stored list outlives the restart, and it is read against the scenes that Boot registers:
    // "Day" is among them, "../Cheat" is not and is dropped with one warning.
    Restart();
    Boot();
    EXPECT_EQ(SceneLoadManager::ScenesToLoad().Names(), Names{"Day"});
    EXPECT_EQ(Logs.Take(LogType::Warning, "../Cheat"), 1);
}

TEST_F(SceneFlowTest, QuitWaitsForTheFade)
{
    SceneLoadManager::Instance()->Quit();
    RunSeconds(1.4);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(RunUntil(Application::IsQuitting, 0.2));
}

TEST_F(SceneFlowTest, ACheckPointMovesAndSwitchesItsObjects)
{
    SceneObject& hero = MakeObjectAt({0, 0, 0});
    SceneObject& gate = MakeObjectAt({1, 2, 3});
    auto& point = Spawn<CheckPoint>();
    point.Index = 2;
    // The move without a destination and the null entry must both be passed over. The hero is in
    // both lists and has to end up active, which holds only if activating comes after
    // deactivating.
    point.Moves = {{.Object = hero}, {.Object = hero, .Destination = gate.GetTransform()}};
    point.Deactivates = {hero, nullptr, gate};
    point.Activates = {hero};

    CheckPoint::Apply(5);
    EXPECT_EQ(Logs.Take(LogType::Warning, "index of 5"), 1);
    EXPECT_TRUE(gate.IsActive());
    CheckPoint::Apply(2);
    EXPECT_EQ(hero.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(hero.IsActive() && !gate.IsActive());
}

}  // namespace

}  // namespace Thalor::Framework
