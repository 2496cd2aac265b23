/*
 * Plays the battle items by reading the state of the fight each frame and holding down at most one
 * key at a time. Act first lets go of a key whose time is up, then runs through the needs in a
 * fixed order, and the first that applies ends the call through Press. Press sets the two times
 * that later calls of Act wait for, so Act has to be called frame after frame for a key to come up
 * again.
 */
#include "playtest/Quartermaster.h"

#include "common/Gunner.h"
#include "framework/core/health/Health.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/enemies/EnemyController.h"
#include "playtest/Driver.h"

namespace Thalor::Playtest {

using Game::Actor;

namespace {

// Seconds.
constexpr double HoldTime = 0.08;
constexpr double ThinkTime = 1.5;

constexpr float Hurt = 0.4f;      ///< The share of health below which armour goes on.
constexpr float Hot = 0.85f;      ///< Of the heat at which the gun stops.
constexpr float Close = 25;       ///< Metres from the post.
constexpr float CrowdRadius = 8;  ///< Metres round the target.
constexpr int Crowd = 4;
constexpr int Swarm = 7;
constexpr float Sturdy = 500;  ///< The health of an enemy that is worth a big shot.
constexpr float Huge = 1200;   ///< The health of one that is worth slowing the battle for.

// The values are offsets from Digit0: Armor is 2 and so falls on the key two after it, SlowMotion
// on the one five after. Reordering the items changes the keys that are pressed.
enum class Item : uint8_t { Armor = 2, Cooler, Barrel, SlowMotion };

Key KeyOf(Item item)
{
    return Key(int(Key::Digit0) + int(item));
}

float Reach(const Actor& enemy)
{
    const Vector3 place = enemy.GetTransform().Position();
    return glm::length(Vector2(place.x, place.z));
}

// This is the full health that the database gives for the enemy's type, not what it has left, so a
// wounded big one still counts as big. An actor that is no EnemyController counts as 0 and meets
// neither threshold.
float HealthOf(const Actor& enemy)
{
    const auto* controller = dynamic_cast<const Game::EnemyController*>(&enemy);
    return controller ? Game::GameDatabase::Instance()->GetEnemy(controller->EnemyType).Health : 0;
}

int CountNear(Vector3 point, float radius)
{
    // A living target is at distance 0 from itself and is counted too, so a Crowd of 4 is the
    // target and three others.
    return int(std::ranges::count_if(Game::ActorManager::AliveEnemies(), [&](const Ref<Actor>& enemy) {
        return glm::distance(enemy->GetTransform().Position(), point) < radius;
    }));
}

bool IsBigOneClose()
{
    return std::ranges::any_of(Game::ActorManager::AliveEnemies(), [](const Ref<Actor>& enemy) {
        return HealthOf(*enemy) >= Huge && Reach(*enemy) < Close;
    });
}

int CountClose()
{
    return int(std::ranges::count_if(Game::ActorManager::AliveEnemies(),
                                     [](const Ref<Actor>& enemy) { return Reach(*enemy) < Close; }));
}

}  // namespace

void Quartermaster::Act()
{
    // This stands before the early returns, so that the key comes up even when the player has died
    // or the mouse has been let go.
    if (m_Held != Key::None && Time::RealNow() >= m_ReleaseAt) {
        Driver::Hold(m_Held, false);
        m_Held = Key::None;
    }
    const Ref<Game::Player> player = Game::ActorManager::MainPlayer();
    if (!player || player->IsDead() || !Input::IsMouseCaptured() || Time::RealNow() < m_FreeAt)
        return;

    const Framework::Health& health = *player->GetHealth();
    if (health.CurrentHealth() < Hurt * health.MaxHealth && health.Armor <= 0)
        return Press(KeyOf(Item::Armor));
    if (player->WP->HotPercent() > Hot && CountClose() > 0)
        return Press(KeyOf(Item::Cooler));
    if (IsBigOneClose() || CountClose() >= Swarm)
        return Press(KeyOf(Item::SlowMotion));

    // The rest go where the gun points.
    const Ref<Actor>& target = m_Gunner.Target();
    if (!target || !Input::IsHeld(Key::MouseLeft))
        return;
    const Vector3 place = target->GetTransform().Position();
    if (CountNear(place, CrowdRadius) >= Crowd && Reach(*target) < 2 * Close)
        return Press(KeyOf(Item::Barrel));
    if (HealthOf(*target) >= Sturdy)
        Press(Key::Q);
}

void Quartermaster::Press(Key key)
{
    Driver::Hold(key, true);
    m_Held = key;
    // Both times run from the press: the key comes up after 0.08 s and the next may go down after
    // 1.5 s. HoldTime must stay the shorter, or a new press could overwrite m_Held while the old
    // key is still down.
    m_ReleaseAt = Time::RealNow() + HoldTime;
    m_FreeAt = Time::RealNow() + ThinkTime;
}

}  // namespace Thalor::Playtest
