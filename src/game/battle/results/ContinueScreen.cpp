/*
 * Runs the offer of another life from opening to outcome. Activating the object restarts the
 * sequence, whose events reveal the Enables one by one; the event with index 1 also starts the
 * counter and writes the price. A purchase or a rewarded video leads to ResetGame, which revives
 * the player and closes the screen, while the counter's Finish leads to Exit and the results.
 * m_SaveCount outlives each closing, so the next offer takes up the price where the last one left
 * it.
 */
#include "game/battle/results/ContinueScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/UiText.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/core/time/EventSequence.h"
#include "game/ads/InterstitialUI.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerCamera.h"
#include "game/battle/results/Counter.h"
#include "game/battle/results/PauseOnLeave.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

using namespace Framework;

void ContinueScreen::OnCreate()
{
    Utility::Activate(Enables, false);
    m_Audio = GetObject().Get<AudioSource>();
    m_Sequence = GetObject().Require<EventSequence>();
    m_Sequence->Event.Add(this, &ContinueScreen::Sequence_Event);
    Counter->Finish.Add(this, &ContinueScreen::Exit);
}

void ContinueScreen::OnEnable()
{
    GameMusicPlayer::Instance()->Mute();
    Utility::Activate(Enables, false);
    // The component is reused at each death, so the sequence has to start over.
    m_Sequence->Reset();
    m_Sequence->SetEnabled(true);
    Global::Instance()->PlayOneShot(m_Audio, Clip, SoundCategory::FX);
    VideoChance->SetActive(InterstitialUI::IsSaveMeEnable());
    SetPauseOnLeave(false);
}

void ContinueScreen::OnDisable()
{
    Utility::Activate(Enables, false);
}

void ContinueScreen::Sequence_Event(EventSequence&, const SequenceEventArgs& args)
{
    constexpr int OfferEvent = 1;

    // Events past the end of the list reveal nothing.
    if (args.Index < std::ssize(Enables))
        Enables[size_t(args.Index)]->SetActive(true);
    if (args.Index == OfferEvent) {
        Counter->Show(Time);
        Price->Text = Format::Convert(CurrentPrice().Count);
        PriceShown.Raise(CurrentPrice());
    }
}

const Managers::Price& ContinueScreen::CurrentPrice() const
{
    // An empty price list makes at() throw.
    return GameDatabase::Instance()->SaveMePrices.at(size_t(m_SaveCount));
}

void ContinueScreen::SaveMe()
{
    GameDatabase& database = *GameDatabase::Instance();
    if (!database.Buy(CurrentPrice(), 1))
        return;
    // Counted after the purchase, so the price shown is the one paid. With three prices the index
    // goes 0, 1, 2 and then stays at 2.
    m_SaveCount = std::min(m_SaveCount + 1, int(database.SaveMePrices.size()) - 1);
    SaveGame::MyInstance()->Save();
    ResetGame();
}

void ContinueScreen::ShowVideoChance()
{
    if (const Ref<InterstitialUI> videos = InterstitialUI::MyInstance()) {
        videos->SetActiveZone(videos->SaveMeZone());
        videos->Show(this, std::bind_front(&ContinueScreen::ShowVideoChanceResult, this));
    }
}

void ContinueScreen::ShowVideoChanceResult(bool completed, bool rewarded)
{
    // A video that was broken off or brought no reward leaves the offer open. One that counts does
    // not raise the price, as m_SaveCount stays.
    if (completed && rewarded)
        ResetGame();
}

void ContinueScreen::ResetGame()
{
    GameEvents::RaisePlayerAlived();
    Player& player = *ActorManager::MainPlayer();
    player.GetHealth()->Restore();
    player.DefaultMode->Apply();
    // Has an effect only if the camera had been switched off; it then glides in from where it
    // stands.
    PlayerCamera::Instance()->SetEnablePlayer(true);

    // Left running, it would finish its old count at the next death.
    Counter->SetEnabled(false);
    VideoChance->SetActive(false);
    GetObject().SetActive(false);
    SetPauseOnLeave(true);
}

void ContinueScreen::Exit()
{
    GetObject().SetActive(false);
    Hud::Instance()->ResultsScreen->Show();
}

}  // namespace Thalor::Game
