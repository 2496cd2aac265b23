/*
 * Builds the Day battlefield with its attack spawners, enemy pools and an invincible target at the
 * post, and lets derived tests release, hurt and measure single enemies. Blows arrive through the
 * target's hit event and deaths through the EnemyKilled event, both filed by actor id, so a test
 * can ask who struck and who was announced dead. A test that wants a fresh strike has to erase the
 * old entry first.
 */
#pragma once

#include "content/battle/Attack.h"
#include "content/enemies/Enemies.h"
#include "content/world/Battlefield.h"
#include "engine/physics/Collider.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/core/health/HealthCollider.h"
#include "framework/core/math/MathHelper.h"
#include "framework/dynamics/Explosion.h"
#include "game/attack/AISpawner.h"
#include "game/core/ActorManager.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyDencity.h"
#include "game/enemies/EnemyHealth.h"
#include "support/GameTest.h"

namespace Thalor::Game {

/// Stands at the post in the player's place, and notes who hurts it.
class Target : public Actor {
public:
    std::map<int, int> HitsByEnemy;  ///< By actor id.
    float LastDamage = 0;

    ActorType GetActorType() const override { return ActorType::Player; }

protected:
    // The hitter may be a part of the enemy, so the controller is looked for among its parents. A
    // hit with no hitter, or with no controller above it, is not counted but still sets
    // LastDamage.
    void Events_Hit(Object*, Framework::HitEventArgs& hit) override
    {
        if (const auto* enemy = hit.Hitter() ? hit.Hitter()->GetInParents<EnemyController>() : nullptr)
            ++HitsByEnemy[enemy->Id];
        LastDamage = hit.Damage;
    }
};

/// The real battlefield, roads and spawners, with a Target that cannot be hurt.
class BattlefieldTest : public GameTest {
protected:
    using Enemy = Ref<EnemyController>;
    using HitType = Framework::HitType;

    explicit BattlefieldTest(Display output = Display::None) : GameTest(output)
    {
        Scenes::Load("Day");
        RunFrames();
        Spawners =
            SceneObject::Create("Attack", Content::BuildAttack).GetAllInChildren<AISpawner>(Search::IncludeInactive);
        SceneObject::Create("Pools", Content::BuildEnemyPools);
        Player = SceneObject::Create("Target", BuildTarget).Require<Target>();
        ActorManager::SetMainPlayerId(Player->Id);
        // Counted instead of flagged, so that an enemy announced twice shows up as 2.
        GameEvents::EnemyKilled.Add([this](EnemyController& enemy) { ++Kills[enemy.Id]; });
        RunFrames();
    }

    /// Through a spawner, and without an escort.
    Enemy Release(EnemyType type, size_t spawnerIndex = 0)
    {
        AISpawner& spawner = *Spawners.at(spawnerIndex);
        // The feed gets a single type and the spawner a count of one, so the enemy released is of
        // the type asked for and is the last of the alive objects.
        SubAttackData data;
        data.Enemies = {type};
        spawner.GetObject().Require<AISpawnerFeed>().SetData(data);
        spawner.Reset();
        spawner.SpawnCount = 1;
        EXPECT_TRUE(spawner.Spawn());
        SceneObject& enemy = *spawner.AliveObjects().back();
        if (auto* escort = enemy.Get<EnemyDencity>())
            escort->SetEnabled(false);
        return enemy.Require<EnemyController>();
    }

    // Raises the hit on the bone's own event manager, as if the player had fired, so the zone
    // decides what the damage is worth: 10 on the head takes 20. The point lies 0.3 in front of
    // the bone, and the normal points the same way. The enemy must still exist and have the bone.
    static void Shoot(const Enemy& enemy, float damage, std::string_view bone = "Chest", HitType type = HitType::Bullet)
    {
        SceneObject& zone = enemy->GetObject().RequireDescendant(bone);
        Framework::HitEventArgs hit(nullptr, type, Framework::HitSource::Player, nullptr);
        hit.Damage = damage;
        hit.Normal = enemy->GetTransform().Forward();
        hit.Point = zone.GetTransform().Position() + hit.Normal * 0.3f;
        hit.AffectedCollider = zone.Require<Collider>();
        hit.CauseParticle = true;
        zone.Require<Framework::EventManager>().RaiseHit(nullptr, hit);
    }

    /// A real explosion, a step in front of the enemy.
    static void Blast(const Enemy& enemy, float damage)
    {
        // The object is destroyed as soon as it has been created, so damage, radius and layer must
        // be set inside this callback. Callers read the enemy's health straight after the call.
        SceneObject::Create("Blast", [&](SceneObject& object) {
            object.GetTransform().SetPosition(enemy->GetTransform().TransformPoint(Axis::Forward));
            auto& blast = object.Add<Framework::Dynamics::Explosion>();
            blast.Damage = damage;
            blast.Radius = blast.FalloffRadius = 1.2f;
            blast.AffectedLayer = Layers::EnemyExplosionCollider;
        }).Destroy();
    }

    void KillPlayer() { Player->Events()->RaiseDie(nullptr); }
    bool HasStruck(const Enemy& enemy) const { return Player->HitsByEnemy.contains(enemy->Id); }
    static float HealthOf(const Enemy& enemy) { return enemy->GetHealth()->CurrentHealth(); }
    static std::string_view StateOf(const Enemy& enemy) { return enemy->Behavior()->CurrentStateName(); }
    static Vector3 HipsOf(const Enemy& enemy)
    {
        return enemy->GetObject().RequireDescendant("Hips").GetTransform().Position();
    }
    // Measured over the ground from the world origin, not from the target; height is left out.
    static float RangeOf(const Enemy& enemy)
    {
        return Framework::MathHelper::HorizontalMagnitude(enemy->GetTransform().Position());
    }

    std::vector<AISpawner*> Spawners;
    Ref<Target> Player;
    std::map<int, int> Kills;  ///< Announcements, by actor id.

private:
    static void BuildTarget(SceneObject& object)
    {
        object.Tag = Tags::Player;
        object.SetLayer(Layers::Indices::PlayerCollider);
        object.GetTransform().SetPosition(Content::BattlefieldMark("Post"));
        // A capsule 3 high with its centre at 1.5 stands on the ground, and the point that enemies
        // aim at sits at the same height.
        auto& body = object.Add<CapsuleCollider>();
        body.SetShape(1.1f, 3);
        body.SetCenter(Axis::Up * 1.5f);
        object.Add<Framework::EventManager>();
        object.Add<Framework::Health>().Invincible = true;
        auto& target = object.Add<Target>();
        target.FireTarget = object.AddChild("Heart").GetTransform();
        target.FireTarget->SetLocalPosition(Axis::Up * 1.5f);
    }
};

}  // namespace Thalor::Game
