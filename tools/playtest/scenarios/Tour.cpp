#include "common/Gunner.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "framework/feeds/AppSetting.h"
#include "framework/ui/Tutorial.h"
#include "game/battle/GameStarter.h"
#include "game/battle/WaveManager.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/showroom/MenuWeaponManager.h"
#include "game/startup/PreviewController.h"
#include "playtest/Journey.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

#include <fmt/ranges.h>
#include <set>
#include <thread>

namespace Thalor::Playtest {
namespace {

using Game::GlobalSettings;
using Game::WaveManager;

// Seconds.
constexpr double Moment = 0.5;
/// Seconds between the pictures of the walk to the post.
constexpr double IntroStep = 1;
constexpr double Slide = 1.2;  ///< Pages and weapons slide in.

/// How a label without a text is logged.
constexpr std::string_view MissingText = "There is no text for the key";

/// Beyond this no new enemy comes.
constexpr int LastAttack = 2000;

/// Seconds in the first menu within which the graphics have been measured.
constexpr double GraphicsCheckTime = 10;

/// Where the version feed's last copy is kept, which the start-up reads.
constexpr std::string_view VersionFeedKey = "APPVSKS";
/// Far above the game's own, and so a newer version.
constexpr int NewerVersion = 900;
/// After this a daily gift can be claimed, and no series is broken yet.
constexpr TimeSpan TimeBetweenGifts{TimeSpan::TicksPerDay + 6 * TimeSpan::TicksPerHour};

std::string_view NameOf(GlobalSettings::DayLight light)
{
    switch (light) {
    case GlobalSettings::DayLight::Day: return "day";
    case GlobalSettings::DayLight::Night: return "night";
    case GlobalSettings::DayLight::AfterNoon: return "afternoon";
    case GlobalSettings::DayLight::Morning: return "morning";
    }
    return "unkown";
}

/// Shows every screen of the game once, and keeps a picture of each. The first sitting is a newcomer's, from the oath
/// through every page and dialog of the menu, the first wave with its lessons, and what the lessons lead to. Each later
/// one starts from the save of a player who has come as far as the next enemy's first wave, sees its preview and the
/// battle, and something more: the second wave is won, the third left from the pause menu, the fourth overheats the
/// weapon, and in the last the player falls.
class Tour : public Scenario {
public:
    void Play(Driver& driver, Report& report) override
    {
        m_Driver = &driver;
        m_Report = &report;
        // Every text of a screen is a key of both languages.
        std::vector<std::string> untranslated;
        const Log::Hook watch([&untranslated](LogType type, std::string_view message, std::string_view) {
            if (type == LogType::Warning && message.starts_with(MissingText))
                untranslated.emplace_back(message);
        });
        const int sitting = ++m_Sittings;
        if (sitting == 1) {
            StartUp(driver);
            Count();
            AnswerGraphicsQuestion();
            VisitMenu();
        } else {
            if (sitting == 2)
                ReadVersionNotice();
            ComeBack();
            // A day later, the next gift.
            if (sitting == 2)
                VisitRewards();
        }
        MeetEnemy();
        if (sitting == 1) {
            WinFirstWave();
            ClaimChallenge();
            VisitUpgrades();
            VisitScores();
        } else if (sitting == 2) {
            Expect(WinWave(), "the second wave to be won");
            ReadLessons();
        } else if (sitting == 3) {
            LeaveByPause();
        } else if (sitting == 4) {
            Overheat();
        } else if (!WantsAnotherSitting()) {
            FallAndGiveUp();
        } else {
            WatchBattle();
        }
        Expect(untranslated.empty(), fmt::format("a text for every key, not \"{}\"", fmt::join(untranslated, "; ")));
    }

    bool WantsAnotherSitting() override { return m_Seen.size() < Game::AllEnemyTypes.size(); }

    void Prepare() override
    {
        // The second start is a day after the first, and finds a newer version announced, as the feed of a server
        // would; the third no longer.
        if (m_Sittings == 1) {
            AnnounceNewerVersion();
            Game::Profile& player = Game::SaveGame::MyInstance()->GetProfile();
            player.LastGetDailyDateTime = Framework::IO::DateTime(Calendar::UtcNow() - TimeBetweenGifts);
        } else {
            Prefs::Delete(VersionFeedKey);
        }

        Game::GameDatabase& database = *Game::GameDatabase::Instance();
        Game::Profile& profile = Game::SaveGame::MyInstance()->GetProfile();
        for (int attack = profile.AttackNumber; attack < LastAttack; ++attack) {
            profile.AttackNumber = attack;
            if (database.IsEnemyIntroducedInThisAttack() && !m_Seen.contains(database.GetIntroducedEnemyInThisAttack()))
                return;
        }
        throw GoalMissed("every enemy type to come by some attack");
    }

private:
    void Shoot(std::string_view name)
    {
        m_Driver->Screenshot(name);
        Count();
    }

    void Count() { m_Report->Extras["screenshots"] = m_Driver->ScreenshotCount(); }

    /// Clicks and waits for what it brings to come into view.
    void Open(std::string_view path, double seconds = Slide)
    {
        m_Driver->Click(path);
        m_Driver->Wait(seconds);
    }

    /// Pictures the dialog that the click brings, and answers it with the button of that name, or as a player who wants
    /// to get on would.
    void Ask(std::string_view path, std::string_view picture, std::string_view answer = {})
    {
        Open(path, Moment);
        m_Driver->WaitUntil("a dialog", [] { return Driver::IsInterrupted(); });
        // A question may tell what the disk did with the save that came before it, which takes real time.
        m_Driver->WaitUntil("the store to take the save", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !PrefsStore::Get().IsWriting();
        });
        m_Driver->Wait(Moment);
        Shoot(picture);
        if (answer.empty())
            m_Driver->Dismiss();
        else
            Answer(answer);
    }

    /// Clicks a control twice, picturing the message that the first click brings.
    void Say(const Component& control, std::string_view picture)
    {
        m_Driver->Click(control.GetObject());
        m_Driver->WaitUntil("a message", [] { return Driver::IsInterrupted(); });
        m_Driver->Wait(Moment);
        Shoot(picture);
        m_Driver->Dismiss();
        m_Driver->Wait(Moment);
        m_Driver->Click(control.GetObject());
    }
    void Say(const SceneObject& control, std::string_view picture) { Say(control.Require<UiButton>(), picture); }

    void Answer(std::string_view answer)
    {
        m_Driver->Click(answer);
        m_Driver->Wait(Moment);
    }

    /// A newcomer who looks round the menu before doing anything is asked about the graphics, when this machine's pace
    /// calls for other settings than the first.
    void AnswerGraphicsQuestion()
    {
        const double end = Time::RealNow() + GraphicsCheckTime;
        m_Driver->WaitUntil("the graphics to be checked", [end] {
            return Driver::IsInterrupted() || Game::PrefsData::PerformanceChecked || Time::RealNow() > end;
        });
        if (!Driver::IsInterrupted())
            return;
        m_Driver->Wait(Slide);
        Shoot("graphics-question");
        Answer("No");
    }

    /// An update that may be left for later.
    static void AnnounceNewerVersion()
    {
        Prefs::SetString(
            VersionFeedKey,
            fmt::format(R"(<Root><Apps Lenght="1"><I0><Id>{}</Id><MinVersion V="0"/>)"
                        R"(<Versions Lenght="1"><I0><VersionCode V="{}"/></I0></Versions></I0></Apps></Root>)",
                        Framework::AppSetting::Instance()->AppId, NewerVersion));
    }

    /// The start-up offers the update before the menu; a player who wants to play puts it off.
    void ReadVersionNotice()
    {
        m_Driver->WaitForScene(Game::SceneNames::InitGame);
        m_Driver->WaitUntil("the notice of a newer version", [] { return Driver::IsInterrupted(); });
        m_Driver->Wait(Slide);
        Shoot("version-notice");
        m_Driver->Dismiss();
        Expect(!Application::IsQuitting(), "the game to go on after the update is put off");
    }

    /// A returning player's start: the menu without the start-up's pictures, and its lessons.
    void ComeBack()
    {
        m_Driver->WaitUntil(
            "the menu", [] { return Driver::IsIn(Game::SceneNames::MainMenu); }, 2 * Driver::Patience);
        m_Driver->WaitForScene(Game::SceneNames::MainMenu);
        m_Driver->Wait(2 * Slide);
        ReadLessons();
    }

    void VisitMenu()
    {
        VisitWeapons();
        VisitEquipment();
        VisitRewards();
        VisitBoards();
        VisitSettings();
        Ask("icon_quit", "quit-question");
        Expect(!Application::IsQuitting(), "No to keep the game running");
    }

    void VisitWeapons()
    {
        Ask("Repair", "repair-needless");
        const int count = Game::GameDatabase::Instance()->WeaponCount();
        for (int shown = 0; shown < count; ++shown) {
            Shoot(fmt::format("weapon-{}", Game::MenuWeaponManager::SelectedWeapon()->GetObject().Name));
            if (Driver::CanClick("BuyWeapon"))
                Ask("BuyWeapon", "weapon-price");
            if (Driver::CanClick("EarlyAccess"))
                Ask("EarlyAccess", "weapon-early-price");
            if (shown + 1 < count)
                Open("NextWeapon");
        }
        Expect(!Driver::CanClick("NextWeapon"), "no weapon after the last");
        for (int shown = 1; shown < count; ++shown)
            Open("PreviousWeapon", Moment);
        m_Driver->Wait(Slide);
        Expect(Game::MenuWeaponManager::SelectedWeapon()->Id == Game::GameDatabase::Instance()->MinWeaponId(),
               "the arrows to lead back to the first weapon");
    }

    void VisitEquipment()
    {
        Open("Equipment");
        Shoot("equipment-locked");
        Ask("Armor/icon_info", "equipment-info");
        Open("Back");
    }

    /// With the first level that a won wave brings.
    void VisitUpgrades()
    {
        m_Driver->Wait(Slide);
        ReadLessons();
        Expect(Driver::Find("EquipmentPage"), "the lesson to open the equipment");
        Shoot("equipment");
        Ask("Armor/Upgrade", "upgrade-price", "Yes");
        Shoot("upgrading");
        Ask("Armor/FinishNow", "upgrade-finish-price");
        if (Driver::CanClick("Armor/icon_video"))
            Ask("Armor/icon_video", "upgrade-video-question");
        Ask("Armor/icon_close", "upgrade-cancel-question", "Yes");
        Open("Back");
    }

    void VisitRewards()
    {
        Open("Rewards");
        Shoot("rewards-daily");
        if (Driver::CanClick("Claim")) {
            Ask("Claim", "daily-received");
            Shoot("rewards-daily-claimed");
        }
        Open("RewardsChests");
        Shoot("rewards-chests");
        Open("Back");
    }

    void VisitBoards()
    {
        Open("Challenges");
        Shoot("challenges");
        Open("Back");
        Open("Leaderboard");
        Shoot("leaderboard");
        Open("Back");
        Open("Messages");
        Shoot("messages");
        Open("Back");
    }

    void VisitSettings()
    {
        const Game::SettingsPage& page = *Scenes::FindFirst<Game::SettingsPage>(Search::IncludeInactive);
        Open("icon_settings");
        Shoot("settings-game");
        Say(*page.Violence, "settings-violence-message");
        Open("SettingsSoundAndPicture");
        Shoot("settings-sound-and-picture");
        Say(page.ShadowQuality->GetObject().RequireDescendant("icon_right"), "settings-shadows-message");
        m_Driver->Click(page.ShadowQuality->GetObject().RequireDescendant("icon_left"));
        Open("Back");
        Open("Language");
        Shoot("settings-from-language");
        Open("Back");
    }

    /// Pictures the lessons and the pause menu on the way.
    void WinFirstWave()
    {
        Gunner gunner;
        Expect(FightUntil(*m_Driver, &gunner, Framework::UI::Tutorial::IsShowing), "the first lesson");
        ReadLessons();
        const int kills = m_Report->Kills + 1;
        FightUntil(*m_Driver, &gunner, [&] { return m_Report->Kills >= kills && !Driver::IsInterrupted(); });

        Driver::Hold(Key::MouseLeft, false);
        m_Driver->Tap(Key::Escape);
        m_Driver->Wait(Moment);
        Shoot("pause");
        Open("SettingsTitle");
        Shoot("pause-settings");
        Open("Back");
        Open("PauseResume");
        Expect(WinWave(), "the first wave to be won");
    }

    /// Reads the lessons on the way. Ends in the menu.
    bool WinWave()
    {
        Gunner gunner;
        while (FightUntil(*m_Driver, &gunner, Framework::UI::Tutorial::IsShowing))
            ReadLessons();
        const bool won = WaveManager::Instance()->IsWaveCompleted();
        LeaveResults(*m_Driver);
        Count();
        return won;
    }

    /// Stands idle for a while, reading the lessons that come.
    void WatchBattle(double seconds = 8)
    {
        const double end = Time::RealNow() + seconds;
        while (FightUntil(*m_Driver, nullptr,
                          [end] { return Framework::UI::Tutorial::IsShowing() || Time::RealNow() > end; }) &&
               Framework::UI::Tutorial::IsShowing())
            ReadLessons();
    }

    /// Fires without a pause until the weapon is too hot, which brings the lesson on cooling.
    void Overheat()
    {
        m_Driver->Wait(Moment);
        Driver::Hold(Key::MouseLeft, true);
        Expect(FightUntil(*m_Driver, nullptr, Framework::UI::Tutorial::IsShowing), "the lesson on a hot weapon");
        ReadLessons();
    }

    /// Where the lesson that a won wave brings leads.
    void ClaimChallenge()
    {
        ReadLessons();
        Expect(Driver::Find("ChallengesPage"), "the lesson to open the challenges");
        Ask("ChallengesPage/Claim", "challenge-received");
        Shoot("challenge-claimed");
        Open("ChallengesPage/icon_trophy");
        Shoot("achievements");
        Open("OK", Moment);
        Open("Back");
    }

    /// Pictures each page of the lessons that are showing, and ends it with the mouse.
    void ReadLessons()
    {
        while (Framework::UI::Tutorial::IsShowing()) {
            const Ref<Framework::UI::TutorialPage> page = Framework::UI::Tutorial::ShowingPage();
            Driver::Hold(Key::MouseLeft, false);
            m_Driver->Wait(page->MinDuration + Moment);
            Shoot(fmt::format("lesson-{}", page->GetObject().Parent()->Name));
            if (page->TargetButton)
                m_Driver->Click(page->TargetButton->GetObject());
            else
                m_Driver->ClickAt(RectTransform::Of(*page->Info).ScreenRect().Center());
            m_Driver->Wait(Moment);
            Expect(Framework::UI::Tutorial::ShowingPage() != page, "a click to end the lesson's page");
        }
    }

    /// With the score of the won wave, after signing in where that is needed.
    void VisitScores()
    {
        if (Driver::CanClick("SignIn")) {
            m_Driver->Click("SignIn");
            m_Driver->WaitForScene(Game::SceneNames::InitGame);
            m_Driver->PressOnUntil("the menu", [] { return Driver::IsIn(Game::SceneNames::MainMenu); });
            m_Driver->WaitForScene(Game::SceneNames::MainMenu);
            m_Driver->Wait(Slide);
            Shoot("menu-signed-in");
        }
        Open("Leaderboard", 2 * Slide);
        Shoot("leaderboard-scored");
        Open("BoardToday", Slide);
        Shoot("leaderboard-today");
        Open("BoardRecords");
        Shoot("records");
        Open("OK", Moment);
        Open("Back");
    }

    void LeaveByPause()
    {
        m_Driver->Tap(Key::Escape);
        m_Driver->Wait(Moment);
        Ask("PauseQuit", "pause-quit-question", "Yes");
        LeaveResults(*m_Driver);
        Count();
    }

    void FallAndGiveUp()
    {
        while (FightUntil(*m_Driver, nullptr, Framework::UI::Tutorial::IsShowing))
            ReadLessons();
        Expect(Game::ActorManager::MainPlayer()->IsDead(), "an idle player to fall");
        m_Driver->PressOnUntil("the offer of a revive", [] { return Driver::CanClick("Offer/GiveUp"); });
        m_Driver->Wait(Moment);
        Shoot("continue");
        GiveUp(*m_Driver);
        LeaveResults(*m_Driver);
        Count();
    }

    /// From the menu to the battle by way of the preview, with the player standing idle.
    void MeetEnemy()
    {
        m_Driver->Click("Battle");
        m_Driver->PressOnUntil("to leave the menu", [] { return !Driver::IsIn(Game::SceneNames::MainMenu); });
        Expect(m_Sittings == 1 || Driver::IsIn(Game::SceneNames::EnemyPreview), "a new enemy's preview");
        if (Driver::IsIn(Game::SceneNames::EnemyPreview))
            WatchPreview();
        m_Driver->WaitForScene(Game::SceneNames::Loading);
        if (m_Sittings == 1) {
            m_Driver->Wait(Moment);
            Shoot("loading");
            WatchIntro();
        }
        m_Driver->WaitUntil("the battle to begin",
                            [] { return WaveManager::Instance() && WaveManager::Instance()->IsEnabled(); });
        const GlobalSettings::DayLight light = GlobalSettings::GetDayLight();
        if (m_Daylights.insert(light).second) {
            m_Driver->Wait(3);
            Shoot(fmt::format("battle-{}", NameOf(light)));
        }
    }

    /// The walk to the post, and the camera's way from there to the player's view.
    void WatchIntro()
    {
        m_Driver->WaitUntil("the walk to the post", [] { return Scenes::FindFirst<Game::GameStarter>() != nullptr; });
        for (const char* moment : {"intro-walk", "intro-stride", "intro-arrival"}) {
            m_Driver->Wait(IntroStep);
            Shoot(moment);
        }
    }

    void WatchPreview()
    {
        const auto* preview = Scenes::FindFirst<Game::PreviewController>();
        m_Driver->WaitUntil("the new enemy's name", [&] { return Driver::IsShown(preview->NameText.Get()); });
        m_Driver->Wait(Moment);
        const Game::EnemyType type = preview->Enemy()->Type;
        m_Seen.insert(type);
        Shoot(fmt::format("enemy-{}", Game::NameOf(type)));
    }

    Driver* m_Driver = nullptr;
    Report* m_Report = nullptr;
    int m_Sittings = 0;
    std::set<Game::EnemyType> m_Seen;
    std::set<GlobalSettings::DayLight> m_Daylights;
};

const Registered<Tour> s_Tour("tour", "Takes a picture of every scene, page and dialog, daylight, weapon and enemy");

}  // namespace
}  // namespace Thalor::Playtest
