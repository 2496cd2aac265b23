/*
 * Picks and shows the short lines that comment on the player's shots. Hits, blasts and kills
 * arrive through the static functions and the EnemyKilled event. What may deserve a line is an
 * Occasion, which hands its keys, priority and chance to Show; that drops the offer or picks a
 * random key, and its overload puts the looked-up text on screen. Update runs the watches: it ends
 * the pause between lines, fades a line out, and blames the player for a big blast that hurt
 * nobody in time.
 */
#include "game/battle/hud/PlayerText.h"

#include "engine/core/Random.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/core/localization/Localization.h"
#include "game/audio/GameSounds.h"
#include "game/core/GameEvents.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

// Seconds
constexpr float OpeningSilence = 5;
constexpr float PauseAfterLine = 1;
constexpr float BlastJudgementDelay = 0.5f;
constexpr float BlastGrace = 0.1f;

/// Outranks every line.
constexpr int OpeningPriority = 20;

constexpr std::string_view HeadShotKeys[] = {"Cool", "Nice", "HeadShot"};
constexpr std::string_view KillHeadShotKeys[] = {
    "ExactlyRight", "Excellent",   "Fantastic",   "GoodJob",         "Great", "Impressive",
    "Nice",         "NothingCSYN", "Outstanding", "Perfect",         "Super", "Superb",
    "SuperiorWork", "Terrific",    "ThatsIt",     "ThatsReallyNice", "Wow"};
constexpr std::string_view KillKeys[] = {"GoodJob", "Great", "KeepItUp", "NotBad", "ThatsGood", "YouAVGThat"};
constexpr std::string_view BigSucceedKeys[] = {"Excellent", "GoodJob",        "Impressive",  "NothingCSYN",
                                               "Perfect",   "Superb",         "ThatsClever", "ThatsIt",
                                               "Wow",       "YouMakeLookEasy"};
constexpr std::string_view BigFailedKeys[] = {"Wasted", "Failed", "MoreAttention", "NotGood", "YouWasteIt"};

struct Occasion {
    // Only a view: the key arrays stand at namespace scope so that they outlast it.
    std::span<const std::string_view> Keys;
    int Priority;
    float Chance;

    void Offer() const { PlayerText::Show(Keys, Priority, Chance); }
};

constexpr Occasion HeadHit{HeadShotKeys, 7, 0.7f};
constexpr Occasion KillHeadShot{KillHeadShotKeys, 7, 1};
constexpr Occasion Kill{KillKeys, 2, 0.3f};
constexpr Occasion BigSucceed{BigSucceedKeys, 8, 1};
constexpr Occasion BigFailed{BigFailedKeys, 10, 1};

}  // namespace

void PlayerText::HeadShot()
{
    // The sound stands apart from the line: it plays even when there is no instance or the line is
    // dropped.
    GameSounds::PlayHeadShot();
    HeadHit.Offer();
}

void PlayerText::EnemyDamaged()
{
    if (s_Instance)
        s_Instance->m_BigFailedTW.End();
}

void PlayerText::BigExploded()
{
    // The kill may be reported before the blast that caused it. The grace begun in
    // GameEvents_EnemyKilled then keeps that blast from being judged.
    if (s_Instance && s_Instance->m_BigDelayTW.IsOver())
        s_Instance->m_BigFailedTW.Begin(BlastJudgementDelay);
}

void PlayerText::Show(std::span<const std::string_view> keys, int priority, float chance)
{
    if (!s_Instance)
        return;
    PlayerText& self = *s_Instance;
    // Ended before the offer can be dropped. A head shot or a kill thus clears the blame even
    // during the pause, and Update offers BigFailed once for a blast, not in every frame.
    self.m_BigFailedTW.End();
    if (keys.empty() || self.m_IntervalTW.IsEnabled() || Random::Value() >= chance || priority < self.m_Priority)
        return;
    self.m_Priority = priority;
    // Counts from the start of the line: with a Duration of 3, offers are dropped for 4 seconds.
    self.m_IntervalTW.Begin(self.Duration + PauseAfterLine);
    Show(keys[size_t(Utility::RandomIndex(keys.size()))]);
}

// Neither checks nor restarts the pause, so an offered line may soon replace this one.
void PlayerText::Show(std::string_view key)
{
    if (!s_Instance)
        return;
    PlayerText& self = *s_Instance;
    self.m_BigFailedTW.End();
    self.m_HeartPounding->Pound();

    std::string line = Localization::GetText(key, Dictionary);
    if (line.empty())
        return Log::Warning("Key not found: '{}'", key);
    self.Text->Text = std::move(line);
    self.m_Fading->FadeToOne(true);
    self.m_FadeOutTW.Begin(self.Duration);
}

void PlayerText::OnCreate()
{
    DynamicBehaviour::OnCreate();
    s_Instance = this;
    m_IntervalTW.Begin(OpeningSilence);
    m_Priority = OpeningPriority;
    // GetReferences sets m_Fading, so it must have run by now, within the base's OnCreate.
    m_Fading->SetAlpha(0);
}

void PlayerText::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Fading = GetObject().Require<Fading>();
    m_HeartPounding = GetObject().Require<HeartPoundingTransform>();
}

void PlayerText::HookEvents()
{
    DynamicBehaviour::HookEvents();
    GameEvents::EnemyKilled.Add(this, &PlayerText::GameEvents_EnemyKilled);
}

void PlayerText::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    GameEvents::EnemyKilled.RemoveAll(this);
}

void PlayerText::Update()
{
    if (m_IntervalTW.IsOver()) {
        m_IntervalTW.End();
        m_Priority = 0;
    }
    if (m_FadeOutTW.IsEnabledAndOver()) {
        m_FadeOutTW.End();
        m_Fading->FadeToZero(true);
    }
    if (m_BigFailedTW.IsEnabledAndOver())
        BigFailed.Offer();
}

void PlayerText::GameEvents_EnemyKilled(EnemyController& enemy)
{
    const HitEventArgs& hit = enemy.GetHealth()->LastHit();
    if (hit.IsTypeOf(HitType::Explosion)) {
        BigSucceed.Offer();
        m_BigDelayTW.Begin(BlastGrace);
    } else {
        (hit.Bone == HitBone::Head ? KillHeadShot : Kill).Offer();
    }
}

}  // namespace Thalor::Game
