/*
 * Obeys each lesson that names a key and checks that the key does what the lesson promises. Act is
 * meant to be called over and over between frames, as it runs none itself: it notes when a page
 * comes up, presses the page's key after a reading time, and then has Watch look for the effect.
 * One lesson is watched at a time, and each press ends up in Seen or Missed if watching goes on
 * long enough.
 */
#include "playtest/Pupil.h"

#include "framework/core/health/Health.h"
#include "framework/ui/Tutorial.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "playtest/Driver.h"

namespace Thalor::Playtest {

using Framework::UI::Tutorial;
using Framework::UI::TutorialPage;
using Game::Player;

namespace {

// Real seconds.
constexpr double TimeToRead = 0.8;  ///< Less than a page stays up for one who holds a key.
constexpr double Afterwards = 1;    ///< After the page, within which its promise must be kept.

constexpr float LeastTurn = 1;  ///< Degrees.

int ShotsOf(const Player& player)
{
    return player.WP->SilverShootCount() + player.WP->GoldenShootCount();
}

float YawOf(const Player& player)
{
    return player.Rotator()->Pivot->EulerAngles().y;
}

uint32_t Coins()
{
    return Game::GameDatabase::Instance()->GetCurrencyCount(Game::CurrencyType::Coin);
}

/// What the lesson of that name says that its key does, as it can be seen from now on.
std::function<bool()> PromiseOf(std::string_view lesson, const Ref<Player>& player)
{
    using Test = std::function<bool(const Player&)>;
    // A lesson not listed below keeps this test, and so counts as missed.
    Test test = [](const Player&) { return false; };
    if (lesson == "Fire") {
        // The count is taken at the press: with 12 shots then, the 13th keeps the promise.
        test = [shots = ShotsOf(*player)](const Player& now) { return ShotsOf(now) > shots; };
    } else if (lesson == "Aim") {
        test = [aim = player->IsAim()](const Player& now) { return now.IsAim() != aim; };
    } else if (lesson == "Map") {
        test = [yaw = YawOf(*player)](const Player& now) {
            // The difference wraps around: from 359.5 to 1 degree is a turn of 1.5, which is
            // enough.
            return std::abs(Math::DeltaAngle(YawOf(now), yaw)) > LeastTurn;
        };
    } else if (lesson == "GoldenFire") {
        test = [on = player->WP->IsGoldenFireEnable()](const Player& now) {
            return now.WP->IsGoldenFireEnable() != on;
        };
    } else if (lesson == "BigFire") {
        test = [coins = Coins()](const Player& now) { return now.BigWP->IsFiring() || Coins() < coins; };
    } else if (lesson == "Armor") {
        test = [armour = player->GetHealth()->Armor](const Player& now) { return now.GetHealth()->Armor > armour; };
    } else if (lesson == "WeaponHot") {
        test = [](const Player& now) { return now.WP->IsFreezed(); };
    }
    // A dead player keeps no promise, even if the numbers have changed.
    return [player, test] { return player && !player->IsDead() && test(*player); };
}

}  // namespace

void Pupil::Act()
{
    const double now = Time::RealNow();
    const Ref<TutorialPage> page = Tutorial::ShowingPage();
    // The key is let go as soon as its page has gone, though watching may last longer.
    if (m_Held != Key::None && page != m_Page) {
        Driver::Hold(m_Held, false);
        m_Held = Key::None;
    }
    // Comes before the press below, so that a verdict reached now lets the next lesson start in
    // the same call.
    if (m_IsWatching)
        Watch();

    if (page != m_Showing) {
        m_Showing = page;
        m_ShownAt = now;
    }
    const Ref<Player> player = Game::ActorManager::MainPlayer();
    // Comparing with m_Page keeps a page from being pressed twice. One that came up at 10.0 is
    // pressed in the first call from 10.8 on.
    if (page && !page->Keys.empty() && page != m_Page && !m_IsWatching && now >= m_ShownAt + TimeToRead && player &&
        !player->IsDead())
        Press(page);
}

void Pupil::Press(const Ref<TutorialPage>& page)
{
    m_Page = page;
    m_Lesson = page->GetObject().Parent()->Name;
    m_HasActed = PromiseOf(m_Lesson, Game::ActorManager::MainPlayer());
    m_IsWatching = true;
    m_GoneAt = 0;
    ++Pressed;
    // Held until the page has gone: a trigger that the other hand holds already is this one's press.
    const Key key = page->Keys.front();
    if (!Input::IsHeld(key)) {
        Driver::Hold(key, true);
        // Remembered only when pressed here, so that Act does not let go of a key that was already
        // held.
        m_Held = key;
    }
}

void Pupil::Watch()
{
    const double now = Time::RealNow();
    // Zero stands for a page that is still up; the time is noted once.
    if (m_GoneAt == 0 && Tutorial::ShowingPage() != m_Page)
        m_GoneAt = now;
    // Asked before the deadline, while the page is up and afterwards. If it went at 30.0, the
    // lesson is missed in the first call after 31.0 that finds no effect.
    if (m_HasActed()) {
        ++Seen;
        m_IsWatching = false;
        fmt::print(stderr, "lesson {}: its key did what it says\n", m_Lesson);
    } else if (m_GoneAt > 0 && now > m_GoneAt + Afterwards) {
        m_IsWatching = false;
        ++Missed;
        fmt::print(stderr, "lesson {}: its key did nothing\n", m_Lesson);
    }
}

}  // namespace Thalor::Playtest
