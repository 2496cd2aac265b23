/*
 * Sorts actors into lists of players, enemies and friends, and answers questions about them. The
 * main player is held as an id and a cached reference: the id may be set before its actor
 * registers, and FindMainPlayer fills the reference once both are there. Work that may change a
 * list, such as clearing bodies or killing enemies, goes over a copy, since a walk throws when its
 * list changes.
 */
#include "framework/gameplay/ActorManager.h"

#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"

namespace Thalor::Framework::Gameplay {
namespace {

RunWide<ActorManager*> s_Instance;
RunWide<int> s_MainPlayerId{-1};
Ref<Actor> s_MainPlayer;

Ref<Actor> PickAtRandom(const ActorWalk& walk)
{
    // One copy serves both the count and the pick, so the index fits the actors that passed the
    // filter.
    const std::vector<Ref<Actor>> actors = walk.ToList();
    return actors.empty() ? nullptr : actors[Utility::RandomIndex(actors.size())];
}

double DeadTimeOf(const Actor& actor)
{
    return actor.GetHealth() ? actor.GetHealth()->DeadTime() : 0;
}

}  // namespace

ActorManager::ActorManager()
{
    s_Instance = this;
}

ActorManager::~ActorManager()
{
    // A manager made later has already taken the place, and keeps it.
    if (*s_Instance == this)
        s_Instance = nullptr;
}

ActorManager& ActorManager::Instance()
{
    if (!*s_Instance)
        throw std::logic_error("There is no ActorManager");
    return **s_Instance;
}

ActorList* ActorManager::ListFor(const Actor& actor)
{
    switch (actor.GetActorType()) {
    case ActorType::Player: return &m_Players;
    case ActorType::Enemy: return &m_Enemies;
    case ActorType::Friend: return &m_Friends;
    }
    return nullptr;
}

void ActorManager::Register(Controller& controller)
{
    auto* actor = dynamic_cast<Actor*>(&controller);
    ActorList* list = actor ? ListFor(*actor) : nullptr;
    if (!list)
        return;
    list->Add(*actor);
    if (list != &m_Players)
        return;
    // The first player to register becomes the main one while no id is set. Its Id must have been
    // given by then, or the 0 it starts with would be taken.
    if (s_MainPlayerId < 0)
        s_MainPlayerId = actor->Id;
    FindMainPlayer();
}

bool ActorManager::UnRegister(Controller& controller)
{
    auto* actor = dynamic_cast<Actor*>(&controller);
    ActorList* list = actor ? ListFor(*actor) : nullptr;
    if (!list)
        return false;
    // Only the reference goes; the id stays, so the same actor becomes the main player again if it
    // registers anew.
    if (s_MainPlayer == actor)
        s_MainPlayer = nullptr;
    return list->Remove(*actor);
}

int ActorManager::MainPlayerId()
{
    return s_MainPlayerId;
}

void ActorManager::SetMainPlayerId(int id)
{
    if (std::exchange(*s_MainPlayerId, id) == id)
        return;
    // FindMainPlayer leaves the reference alone when nobody matches, so the old player would
    // remain without this.
    s_MainPlayer = nullptr;
    FindMainPlayer();
}

Ref<Actor> ActorManager::MainPlayer()
{
    if (!*s_Instance)
        return nullptr;
    // Looks again at each call until an actor with the id is found.
    if (!s_MainPlayer)
        FindMainPlayer();
    return s_MainPlayer;
}

void ActorManager::FindMainPlayer()
{
    if (!*s_Instance)
        return;
    for (Actor& player : Players()) {
        if (player.Id == s_MainPlayerId) {
            s_MainPlayer = player;
            return;
        }
    }
}

void ActorManager::Clear()
{
    if (ActorManager* registry = *s_Instance)
        for (ActorList* list : {&registry->m_Players, &registry->m_Enemies, &registry->m_Friends})
            list->Clear();
}

Ref<Actor> ActorManager::GetRandomAliveEnemy()
{
    return PickAtRandom(EnemiesAlive());
}

Ref<Actor> ActorManager::GetRandomAliveFriend()
{
    return PickAtRandom(FriendsAlive());
}

int ActorManager::CompareDeadTimes(const Actor& x, const Actor& y)
{
    // Gives -1, 0 or 1: times 2 and 5 give 0 - 1 = -1. An actor without a Health counts as 0.
    return (DeadTimeOf(x) > DeadTimeOf(y)) - (DeadTimeOf(x) < DeadTimeOf(y));
}

int ActorManager::CompareDistancesToPlayer(const Actor& x, const Actor& y)
{
    // The swapped arguments reverse the order of CompareFloats.
    return CompareFloats(y.DistanceToPlayer(), x.DistanceToPlayer());
}

template <class Order>
void ActorManager::CleanScene(int maxDeadBody, const Order& order)
{
    std::vector<Ref<Actor>> bodies = ActorWalk(Instance().m_Enemies, ActorWalk::Filter::Dead).ToList();
    if (bodies.size() < 2)
        return;
    QuickSort(bodies, [&](const Ref<Actor>& x, const Ref<Actor>& y) { return order.Compare(*x, *y); });
    // What stays in the vector is destroyed, so the bodies spared are the last in the order. Of 5
    // bodies with maxDeadBody 2, the first 3 go; a negative limit spares none, and one above 5
    // spares all.
    bodies.resize(bodies.size() - size_t(Math::Clamp(maxDeadBody, 0, int(bodies.size()))));
    for (const Ref<Actor>& body : bodies)
        body->GetObject().Require<Controller>().DestroySelf();
}

void ActorManager::CleanSceneRelativeToDeadTime(int maxDeadBody)
{
    CleanScene(maxDeadBody, ActorDeadTimeComparer::Instance());
}

void ActorManager::CleanSceneRelativeToPlayer(int maxDeadBody)
{
    CleanScene(maxDeadBody, ActorDistanceToPlayerComparer::Instance());
}

void ActorManager::KillAllEnemies()
{
    // Handlers of a hit may take enemies off the list, which a walk in progress would not survive.
    for (const Ref<Actor>& enemy : Enemies().ToList()) {
        if (enemy->IsDead() || !enemy->Events())
            continue;
        HitEventArgs hit;
        // The hit goes through the enemy's own events, so dying is left to whoever handles them.
        hit.Damage = std::numeric_limits<float>::max();
        enemy->Events()->RaiseHit(nullptr, hit);
    }
}

}  // namespace Thalor::Framework::Gameplay
