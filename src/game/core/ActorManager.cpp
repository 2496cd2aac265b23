/*
 * Keeps the players and enemies of a battle in two lists, fed by Register and UnRegister, and
 * answers static queries through the current instance. The main player is cached apart from the
 * lists: it is searched for by id when a player registers or MainActor is asked, and dropped when
 * it leaves or the id changes. Enemy queries sort the living from the dead by health at the time
 * of the call, as bodies stay listed.
 */
#include "game/core/ActorManager.h"

#include "engine/core/Random.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/core/collections/QuickSort.h"
#include "framework/core/health/Health.h"
#include "game/audio/EnemySound.h"
#include "game/battle/player/Player.h"

namespace Thalor::Game {

using namespace Framework;

ActorManager::ActorManager()
{
    s_Instance = this;
}

ActorManager::~ActorManager()
{
    // A manager that was already replaced must not clear the pointer to its successor.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void ActorManager::Register(Controller& controller)
{
    // Controllers that are no Actor are passed over silently.
    auto* actor = dynamic_cast<Actor*>(&controller);
    if (!actor)
        return;
    if (actor->GetActorType() == ActorType::Enemy) {
        m_Enemies.push_back(actor);
    } else {
        m_Players.push_back(actor);
        FindMainPlayer();
    }
}

bool ActorManager::UnRegister(Controller& controller)
{
    if (auto* actor = dynamic_cast<Actor*>(&controller)) {
        ArrayUtil::Remove(actor->GetActorType() == ActorType::Enemy ? m_Enemies : m_Players, actor);
        if (s_MainPlayer == actor)
            s_MainPlayer = nullptr;
    }
    return false;
}

void ActorManager::SetMainPlayerId(int id)
{
    // Setting the same id again keeps the cached player. A new id drops it, and the search waits
    // for the next registration or MainActor call.
    if (std::exchange(*s_MainPlayerId, id) != id)
        s_MainPlayer = nullptr;
}

Ref<Player> ActorManager::MainPlayer()
{
    return dynamic_cast<Player*>(MainActor().Get());
}

Ref<Actor> ActorManager::MainActor()
{
    FindMainPlayer();
    return s_MainPlayer;
}

void ActorManager::FindMainPlayer()
{
    if (s_MainPlayer)
        return;
    const auto players = Players();
    const auto found = std::ranges::find_if(players, [](const auto& player) { return player->Id == MainPlayerId(); });
    if (found != players.end())
        s_MainPlayer = *found;
}

Vector3 ActorManager::EnemyTarget()
{
    // Reads the cache without searching, so after a change of id this is the origin until
    // something else finds the player.
    return s_MainPlayer ? s_MainPlayer->GetTransform().Position() : Vector3(0);
}

std::span<const Ref<Actor>> ActorManager::Players()
{
    // Without a manager the span is empty, so callers need no check. Otherwise it points into the
    // vector and must not be kept across a registration or removal.
    return s_Instance ? s_Instance->m_Players : std::span<const Ref<Actor>>();
}

std::span<const Ref<Actor>> ActorManager::Enemies()
{
    return s_Instance ? s_Instance->m_Enemies : std::span<const Ref<Actor>>();
}

bool ActorManager::IsAlive(const Ref<Actor>& actor)
{
    return !actor->GetHealth()->IsDead();
}

int ActorManager::EnemyAliveCount()
{
    return int(std::ranges::count_if(Enemies(), IsAlive));
}

Ref<Actor> ActorManager::GetRandomAliveEnemy()
{
    constexpr int Draws = 3;
    const auto enemies = Enemies();
    if (enemies.empty())
        return nullptr;
    // A few blind draws usually hit a living enemy without a walk through the list. When all three
    // hit bodies, the first living enemy in order of registration is taken.
    for (int draw = 0; draw < Draws; ++draw)
        if (const Ref<Actor>& enemy = enemies[size_t(Random::Range(0, int(enemies.size())))]; IsAlive(enemy))
            return enemy;
    // Not const, because a filter view can only be iterated when it is mutable.
    auto alive = AliveEnemies();
    return alive ? alive.front() : nullptr;
}

int ActorManager::CompareDeadTimes(const Actor& x, const Actor& y)
{
    const double first = x.GetHealth()->DeadTime();
    const double second = y.GetHealth()->DeadTime();
    // Gives -1, 0 or 1: times 3.2 and 3.7 give 0 - 1 = -1, where their difference cut to int would
    // wrongly read as equal.
    return int(first > second) - int(first < second);
}

void ActorManager::DestroyDeadBodies(int maxBody)
{
    // The bodies are copied, so sorting leaves the register's order alone and destroying cannot
    // disturb the walk.
    std::vector<Ref<Actor>> bodies;
    std::ranges::remove_copy_if(Enemies(), std::back_inserter(bodies), IsAlive);
    if (bodies.size() < 2)
        return;
    QuickSort(bodies, ActorDeadTimeComparer::Instance());
    // Five bodies with a maxBody of 3 lose the first 2, the longest dead. The max with 0 keeps the
    // count from going negative when there are fewer bodies than allowed.
    for (const Ref<Actor>& body : bodies | std::views::take(std::max(int(bodies.size()) - maxBody, 0)))
        body->DestroySelf();
}

void ActorManager::KillAllEnemies(bool silent)
{
    constexpr float DeadlyDamage = 1e8f;
    // Set before the first hit, so that it already holds for the deaths below.
    EnemySound::Silent = silent;
    // A death may add to the list or take from it.
    for (const Ref<Actor>& enemy : std::vector(Enemies().begin(), Enemies().end())) {
        // An earlier hit in this loop may have ended an enemy that is still in the copy.
        if (!enemy || !IsAlive(enemy))
            continue;
        HitEventArgs hit;
        hit.Damage = DeadlyDamage;
        enemy->GetHealth()->Events()->RaiseHit(nullptr, hit);
    }
}

void ActorManager::Clear()
{
    if (!s_Instance)
        return;
    s_Instance->m_Players.clear();
    s_Instance->m_Enemies.clear();
}

}  // namespace Thalor::Game
