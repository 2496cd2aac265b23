/*
 * Runs the end of a battle as a chain. Enabling the screen starts a timed reveal and tallies the
 * rewards, the sequence's extra event starts the experience count, and the end of that count pays
 * a level reward, saves and shows the buttons. Coins are credited at once in the tally, while
 * experience reaches the profile bit by bit from Update, with m_Xp holding what is still owed.
 * Continue leaves for the menu, though it may first put up the rating dialog, and a rewarded video
 * adds coins afterwards.
 */
#include "game/battle/results/ResultsScreen.h"

#include "ads/houseads/MarketUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/UiText.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/core/time/EventSequence.h"
#include "framework/feeds/AppSetting.h"
#include "framework/modules/InternetChecker.h"
#include "game/ads/InterstitialUI.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/battle/WaveManager.h"
#include "game/battle/combo/Combo.h"
#include "game/battle/player/Player.h"
#include "game/battle/results/PauseOnLeave.h"
#include "game/core/ActorManager.h"
#include "game/core/Analytics.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/TransactionDialog.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float CountDuration = 1.5f;
constexpr float LeaveFadeTime = 2;

}  // namespace

void ResultsScreen::Show()
{
    // Activating the object leads to OnEnable, where the reveal and the tally begin.
    GetObject().SetActive(true);
    if (const Ref<WaveManager> waves = WaveManager::Instance())
        waves->SetEnabled(false);
}

void ResultsScreen::OnCreate()
{
    Utility::Activate(Enables, false);
    m_Audio = GetObject().Get<AudioSource>();
    m_InternetChecker = GetObject().Require<Modules::InternetChecker>();
    m_InternetChecker->SetEnabled(!SaveGame::MyInstance()->GetProfile().AdDisable);
    m_Sequence = GetObject().Require<EventSequence>();
    m_Sequence->Event.Add(this, &ResultsScreen::Sequence_Event);
}

void ResultsScreen::OnEnable()
{
    if (const Ref<InterstitialUI> videos = InterstitialUI::MyInstance())
        videos->SetActiveZone(videos->ExtraScoreZone());
    SetPauseOnLeave(false);
    if (const Ref<GameMusicPlayer> music = GameMusicPlayer::Instance())
        music->Mute();

    BeginReveal();
    Tally();
    if (const Ref<Player> player = ActorManager::MainPlayer(); player && player->WP)
        Analytics::BulletUsage(*player->WP);
}

void ResultsScreen::OnDisable()
{
    Utility::Activate(Enables, false);
}

void ResultsScreen::BeginReveal()
{
    // Hides the parts and rewinds the sequence, so that each opening reveals them again from the
    // first.
    Utility::Activate(Enables, false);
    Utility::Activate(std::array{VideoChance, XpRewardPanel, Buttons}, false);
    m_Sequence->Reset();
    m_Sequence->SetEnabled(true);
    White->SetAlpha(0);
    Global::Instance()->PlayOneShot(m_Audio, Part1, SoundCategory::FX);
}

// The total for the count is taken only after PayWaveReward, which may add to m_Xp: 120 from the
// combo and 80 for the wave make m_TotallXp 200. m_Coins is cleared first because PayWaveReward
// can return without setting it.
void ResultsScreen::Tally()
{
    const Combo& combo = *Combo::Instance();
    m_Kills = combo.TotalKill();
    m_Coins = 0;
    m_Xp = combo.TotalXP();
    PayWaveReward();
    GameEvents::RaiseGameEnded();

    m_TotallXp = m_Xp;
    Kills->Text = Format::Convert(m_Kills);
    Coins->Text = Format::Convert(m_Coins);
}

/// Each wave pays once in a profile's life, for being reached: after a win the profile is already in the next one.
void ResultsScreen::PayWaveReward()
{
    GameDatabase& database = *GameDatabase::Instance();
    const int wave = database.WaveNumber();
    Profile& profile = SaveGame::MyInstance()->GetProfile();
    // Wave 1 pays nothing. PreWaveNumber is the last wave paid for: when it is 4, a battle that
    // ends at wave 5 pays, and the next one that ends there does not.
    if (wave <= 1 || profile.PreWaveNumber >= wave)
        return;

    profile.PreWaveNumber = wave;
    // Fractions of a coin are dropped. The coins are credited here, but the experience only joins
    // m_Xp and reaches the profile through the count.
    m_Coins = Math::TruncateToInt(database.WaveRewardCoin->LevelToXp(wave));
    m_Xp += int64_t(database.WaveRewardXp->LevelToXp(wave));
    database.AddCurrency(CurrencyType::Coin, m_Coins);
    Analytics::WaveLevelUp();
}

void ResultsScreen::Sequence_Event(EventSequence&, const SequenceEventArgs& args)
{
    // The event after the last part starts the count: with four parts, indexes 0 to 3 show them
    // and index 4 gets here.
    if (args.Index >= std::ssize(Enables)) {
        m_XPSTW.Begin(CountDuration);
        return;
    }
    SceneObject& part = *Enables[size_t(args.Index)];
    part.SetActive(true);
    if (auto* fading = part.Get<Fading>())
        fading->FadeToOne(true);
}

void ResultsScreen::Update()
{
    // The end is handled apart from the running count, because the last frame before it has seldom
    // reached exactly zero.
    if (m_XPSTW.IsEnabledAndOver())
        FinishCount();
    else if (m_XPSTW.IsEnabled())
        CountXpDownTo(std::llrint(double(m_TotallXp) * (1 - double(m_XPSTW.Percent()))));
}

// Moves the difference between what is owed and what should be left into the profile. With m_Xp at
// 200 and left at 150, m_Xp becomes 150 and 50 is added, so the steps add up to the total at any
// frame rate. A value that is not below m_Xp pays nothing, so experience is never taken back.
void ResultsScreen::CountXpDownTo(int64_t left)
{
    if (left < m_Xp)
        SaveGame::MyInstance()->AddXp(std::exchange(m_Xp, left) - left);
}

void ResultsScreen::FinishCount()
{
    m_XPSTW.End();
    // Pays whatever the frames have left over. This has to come before PayLevelReward, which reads
    // the level from the profile's experience, and the save comes after both so that it holds
    // them.
    CountXpDownTo(0);
    m_WaveCompleted = PayLevelReward();
    SaveGame::MyInstance()->Save();

    const Ref<InterstitialUI> videos = InterstitialUI::MyInstance();
    Buttons->SetActive(true);
    // The video is offered only after a count that reached a new level, and only when one is
    // available.
    VideoChance->SetActive(m_WaveCompleted && videos && videos->IsVideoAvailable());
}

/// Only the level that was reached pays, however many were passed on the way.
bool ResultsScreen::PayLevelReward()
{
    SaveGame& save = *SaveGame::MyInstance();
    const int64_t level = save.XpToLevel();
    if (save.GetProfile().PreXPLevel >= level)
        return false;

    GameDatabase& database = *GameDatabase::Instance();
    const int32_t diamonds = Math::TruncateToInt(database.XpRewardFormula->LevelToXp(double(level)));
    // Storing the level keeps it from paying twice. Going from 3 to 6 pays the formula's value for
    // 6 and stores 6, so 4 and 5 are not paid later either.
    save.GetProfile().PreXPLevel = int32_t(level);
    database.AddCurrency(CurrencyType::Diamond, diamonds);
    XpRewards->Text = Format::Convert(diamonds);
    XpRewardPanel->SetActive(true);
    Analytics::XPLevelUp();
    return true;
}

bool ResultsScreen::ShouldAskForRating()
{
    // The exchange marks the question as considered even if the conditions below then fail, so
    // only the first press can bring up the dialog. A second press, with the dialog still open,
    // goes on to the menu.
    if (SaveGame::MyInstance()->GetProfile().Rated || std::exchange(m_ShowRate, true))
        return false;
    const int64_t level = SaveGame::MyInstance()->XpToLevel();
    // Even levels such as 2, 4 and 6 qualify. The test for more than 1 rules out 0, which is even
    // too.
    return m_WaveCompleted && level > 1 && level % 2 == 0 && m_InternetChecker->IsConnected();
}

void ResultsScreen::Continue()
{
    if (ShouldAskForRating()) {
        RateDialog->SetActive(true);
        return;
    }
    // Set only once the rating question is out of the way; from then on, further presses cannot
    // start a second load.
    if (std::exchange(m_Continue, true))
        return;

    RateDialog->SetActive(false);
    White->Fade();
    Global::Instance()->PlayOneShot(m_Audio, Part2, SoundCategory::FX);

    SceneLoadManager& loader = *SceneLoadManager::Instance();
    loader.FadeScreen = SharedMenu::Instance()->Fading;
    loader.FadeScreen->FadeOutTime = LeaveFadeTime;
    loader.Load(SceneNames::MainMenu);
}

void ResultsScreen::Rate()
{
    if (std::exchange(m_Rate, true))
        return;
    RateDialog->SetActive(false);
    if (Framework::AppSetting::Instance())
        Advertisement::MarketUtility::OpenRatePage(Framework::AppSetting::Market);
    SaveGame::MyInstance()->GetProfile().Rated = true;
}

void ResultsScreen::ShowVideoChance()
{
    if (const Ref<InterstitialUI> videos = InterstitialUI::MyInstance()) {
        videos->SetActiveZone(videos->ExtraScoreZone());
        videos->Show(this, std::bind_front(&ResultsScreen::ShowVideoChanceResult, this));
    }
}

void ResultsScreen::ShowVideoChanceResult(bool completed, bool rewarded)
{
    // Both flags are needed. Otherwise nothing is paid and the offer stays on the screen.
    if (!completed || !rewarded)
        return;
    GameDatabase& database = *GameDatabase::Instance();
    const int bonus = database.VideoScore();
    database.AddCurrency(CurrencyType::Coin, bonus);
    // The save in FinishCount came before this bonus, so it needs one of its own.
    SaveGame::MyInstance()->Save();

    // Shows the wave's coins and the bonus as one sum, 300 and 50 as 350, while m_Coins keeps its
    // value. Widening to 64 bits first keeps the sum from overflowing.
    Coins->Text = Format::Convert(int64_t{m_Coins} + bonus);
    VideoChance->SetActive(false);
    SharedMenu::Instance()->TransactionDialog->ShowDialog(Localization::GetText("TSuccess"), Format::Convert(bonus),
                                                          CurrencyType::Coin, {});
}

}  // namespace Thalor::Game
