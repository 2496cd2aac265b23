#pragma once

#include "framework/core/IControllerManager.h"
#include "framework/core/collections/Comparers.h"
#include "framework/gameplay/ActorList.h"

namespace Thalor::Framework::Gameplay {

/// Sorts actors into players, enemies and friends, once its owner has handed it to Global::Register.
/// The static members act on the registry that was made last. Without one there is no main player and nothing to
/// clear, and the others throw std::logic_error.
class ActorManager : public IControllerManager {
    static int CompareDeadTimes(const Actor& x, const Actor& y);
    static int CompareDistancesToPlayer(const Actor& x, const Actor& y);

public:
    /// The earliest death first.
    using ActorDeadTimeComparer = Comparer<Actor, CompareDeadTimes>;
    /// The farthest first.
    using ActorDistanceToPlayerComparer = Comparer<Actor, CompareDistancesToPlayer>;

    ActorManager();
    ActorManager(const ActorManager&) = delete;
    ActorManager& operator=(const ActorManager&) = delete;
    ~ActorManager() override;

    void Register(Controller& controller) override;
    bool UnRegister(Controller& controller) override;

    /// That of the first player to register, unless it was set before. It outlives the registry.
    static int MainPlayerId();
    static void SetMainPlayerId(int id);
    static Ref<Actor> MainPlayer();

    static void Clear();

    static ActorWalk Players() { return {Instance().m_Players, ActorWalk::Filter::All}; }
    static ActorWalk Enemies() { return {Instance().m_Enemies, ActorWalk::Filter::All}; }
    static ActorWalk Friends() { return {Instance().m_Friends, ActorWalk::Filter::All}; }
    static ActorWalk EnemiesAlive() { return {Instance().m_Enemies, ActorWalk::Filter::Alive}; }
    static ActorWalk FriendsAlive() { return {Instance().m_Friends, ActorWalk::Filter::Alive}; }
    static int EnemyAliveCount() { return EnemiesAlive().Count(); }
    static int FriendAliveCount() { return FriendsAlive().Count(); }
    static Ref<Actor> GetRandomAliveEnemy();
    static Ref<Actor> GetRandomAliveFriend();

    // Both take dead enemies out of the scene until so many remain. A lone body is always left.
    static void CleanSceneRelativeToDeadTime(int maxDeadBody);
    static void CleanSceneRelativeToPlayer(int maxDeadBody);
    static void KillAllEnemies();

private:
    static ActorManager& Instance();
    static void FindMainPlayer();
    template <class Order>
    static void CleanScene(int maxDeadBody, const Order& order);

    ActorList* ListFor(const Actor& actor);

    ActorList m_Players{1};
    ActorList m_Enemies{30};
    ActorList m_Friends{2};
};

}  // namespace Thalor::Framework::Gameplay
