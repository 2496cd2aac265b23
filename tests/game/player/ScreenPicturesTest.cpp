/*
 * Plays a battle once for each pairing of language and hand, and saves pictures in play, at the
 * offer after the player's death and at the results. The fixture sets both parameters before the
 * battle starts, and Snap puts them into the picture's name. The pictures are not compared with
 * anything here; what is checked is that the screens come up in time and on which side the fire
 * button lies.
 */
#include "engine/canvas/UiText.h"
#include "engine/platform/Screen.h"
#include "framework/core/localization/Localization.h"
#include "game/battle/results/Counter.h"
#include "support/BattleTest.h"

namespace Thalor::Game {
namespace {

using Framework::Language;
using Framework::Localization;

/// The battle's own screens in each language and for each hand, left as pictures.
class ScreenPictures : public BattleTest, public testing::WithParamInterface<std::tuple<Language, bool>> {
protected:
    ScreenPictures() : BattleTest(Display::Offscreen)
    {
        Screen::SuspendDrawing(true);
        Localization::SetSelectedLanguage(std::get<0>(GetParam()));
        GlobalSettings::MyInstance()->LeftHand() = std::get<1>(GetParam());
    }

    void Snap(std::string_view screen)
    {
        const auto [language, leftHand] = GetParam();
        Snapshot().SavePng(
            PicturePath(fmt::format("battle-{}-{}-{}", screen, NameOf(language), leftHand ? "left" : "right")));
    }

    /// The control's middle, in parts of the screen's width.
    static float Across(SceneObject& screen, std::string_view name)
    {
        return screen.RequireDescendant(name).Require<RectTransform>().ScreenRect().Center().x / Screen::Size().x;
    }
};

// Two languages and two hands make four runs, each with picture names of its own.
INSTANTIATE_TEST_SUITE_P(, ScreenPictures,
                         testing::Combine(testing::Values(Language::English, Language::Persian), testing::Bool()));

TEST_P(ScreenPictures, TheHudTheOfferAndTheResults)
{
    StartBattle();
    ASSERT_TRUE(RunUntil([] { return ActorManager::EnemyAliveCount() > 0; }, 30));
    // The condition never holds, so the defence goes on to its limit of 6.
    DefendUntil([] { return false; }, 6);
    Snap("hud");
    // The left hand's layout is the one drawn; the other mirrors it.
    const float fire = Across(*Hud::Instance()->Panel, "Fire");
    // For the left hand 0.8 passes and 0.2 fails; for the right hand it is the other way round.
    EXPECT_EQ(fire > 0.5f, std::get<1>(GetParam())) << fire;

    Kill(ThePlayer());
    ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 10));
    RunSeconds(0.5);
    Snap("continue");

    Press(Offer(), "GiveUp");
    ASSERT_TRUE(RunUntil(
        [] {
            // The button may not be there yet, or be there but hidden; both mean waiting on.
            const SceneObject* button = Results().GetObject().FindDescendant("Continue");
            return button && button->IsActiveInHierarchy();
        },
        20));
    RunSeconds(0.5);
    Snap("results");
}

}  // namespace
}  // namespace Thalor::Game
