#pragma once

#include "framework/core/IControllerManager.h"
#include "framework/core/collections/Comparers.h"
#include "game/core/Actor.h"

#include <ranges>

namespace Thalor::Game {

class Player;

/// The register of a battle's actors. The root object owns it, so it outlives the scenes. An actor is listed from its
/// first frame until it is destroyed: only its health says whether it is alive.
class ActorManager final : public Framework::IControllerManager {
    static int CompareDeadTimes(const Actor& x, const Actor& y);
    static bool IsAlive(const Ref<Actor>& actor);

public:
    /// Earliest death first.
    using ActorDeadTimeComparer = Framework::Comparer<Actor, CompareDeadTimes>;

    /// The one made last is the one that the static functions read.
    ActorManager();
    ActorManager(const ActorManager&) = delete;
    ActorManager& operator=(const ActorManager&) = delete;
    ~ActorManager() override;

    void Register(Framework::Controller& controller) override;
    /// Always answers false.
    bool UnRegister(Framework::Controller& controller) override;

    static int MainPlayerId() { return s_MainPlayerId; }
    static void SetMainPlayerId(int id);
    /// Empty while there is none.
    static Ref<Player> MainPlayer();
    /// The main player, for those who need no more of it than its place and health.
    static Ref<Actor> MainActor();
    /// Where enemies head for: the main player once it has been found, and the origin before.
    static Vector3 EnemyTarget();

    /// In the order of registration.
    static std::span<const Ref<Actor>> Players();
    static std::span<const Ref<Actor>> Enemies();
    /// A view of Enemies: no enemy may start or be destroyed while it is walked.
    static auto AliveEnemies() { return Enemies() | std::views::filter(&IsAlive); }
    static int EnemyAliveCount();
    /// Empty when there is none.
    static Ref<Actor> GetRandomAliveEnemy();

    /// Removes the oldest bodies until `maxBody` are left. A single body always stays.
    static void DestroyDeadBodies(int maxBody);
    static void DestroyAllDeadBodies() { DestroyDeadBodies(0); }
    /// A silent death has no cry and earns nothing, and so do all others until the next sub-attack.
    static void KillAllEnemies(bool silent);
    static void Clear();

private:
    static void FindMainPlayer();

    static inline ActorManager* s_Instance = nullptr;
    static inline RunWide<int> s_MainPlayerId{-1};
    static inline Ref<Actor> s_MainPlayer;

    std::vector<Ref<Actor>> m_Players;
    std::vector<Ref<Actor>> m_Enemies;
};

}  // namespace Thalor::Game
