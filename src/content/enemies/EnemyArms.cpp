/*
 * Equips an enemy with what it hurts the player with: a volume that its animation switches on for
 * blows or breath, or a weapon at the muzzle that shoots arrows or orbs. The functions look up
 * parts on the root, so the model must be in place before a shooter is added, and the health
 * before a damage volume. Each returns what it made, for the caller to tune further.
 */
#include "content/enemies/EnemyArms.h"

#include "content/audio/Sounds.h"
#include "content/enemies/EnemyBody.h"
#include "content/enemies/EnemyEffects.h"
#include "engine/physics/Collider.h"
#include "framework/core/health/Health.h"
#include "framework/weapons/presentation/WeaponSounds.h"
#include "game/core/Layers.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"
#include "game/enemies/effects/EnemyWeapon.h"

namespace Thalor::Content::Enemies {
namespace {

using namespace Framework;
using namespace Game;

/// Fires single shots for ever.
Weapons::Weapon& AddShooter(SceneObject& root, Template& bullet, std::string_view sound)
{
    SceneObject& muzzle = root.RequireDescendant("Muzzle");
    muzzle.Tag = Tags::Enemy;
    auto& weapon = muzzle.Add<Weapons::Weapon>();
    weapon.Source = HitSource::Enemy;

    // The weapon's single entry. AddBow and AddOrbCaster find it again as the front of the list
    // and set how it flies.
    Weapons::WeaponProjectile& shot = weapon.Projectiles.emplace_back();
    shot.SpawnPoint = muzzle.GetTransform();
    shot.BulletTemplate = bullet;
    shot.Automatic = 1;
    shot.InfinitAmmo = true;
    shot.Range = 100;

    AddAudioSource(muzzle, 18);
    muzzle.Add<Weapons::WeaponSound>().Sounds.emplace_back().Fires = Sounds(sound);
    return weapon;
}

}  // namespace

EnemyDamageTrigger& AddDamageVolume(SceneObject& root, Vector3 from, Vector3 to, float radius, HitType force)
{
    SceneObject& volume = root.AddChild("Weapon");
    // Starts switched off, or the enemy would hurt whatever it touched before its first attack.
    volume.SetActive(false);
    volume.SetLayer(Layers::Indices::EnemyBullet);
    volume.Tag = Tags::Enemy;
    volume.GetTransform().SetLocalPosition(from);
    root.Add<EnemyWeapon>().Weapon = volume;

    auto& shape = volume.Add<CapsuleCollider>();
    shape.SetTrigger(true);
    // The height includes the round caps, so their centres fall on the two points. From (0, 1, 0)
    // to (0, 1, 2) with radius 0.5 gives a height of 3 along z. The centre is (0, 0, 1), as the
    // volume itself sits at the first point.
    shape.SetShape(radius, glm::distance(from, to) + 2 * radius, Math::Normalized(to - from));
    shape.SetCenter((to - from) / 2.0f);

    auto& trigger = volume.Add<EnemyDamageTrigger>();
    trigger.Owner = root.Require<Health>();
    trigger.Tags = {Tags::Player};
    trigger.Unlimite = true;
    trigger.HitType = force;
    return trigger;
}

Weapons::Weapon& AddBow(SceneObject& root)
{
    Weapons::Weapon& bow = AddShooter(root, Arrow(), "enemies/BowShot");
    Weapons::WeaponProjectile& arrow = bow.Projectiles.front();
    arrow.Type = Weapons::ProjectileType::Curve;
    arrow.CurveParams.ThrowAngle = 16;
    arrow.CurveParams.InitialRotation = Weapons::InitialCurveProjectileRotation::Forward;
    arrow.FireInterval = 1.25f;  // As long as the animation takes to nock the next.
    return bow;
}

Weapons::Weapon& AddOrbCaster(SceneObject& root, Template& orb, float speed, std::string_view sound)
{
    Weapons::Weapon& caster = AddShooter(root, orb, sound);
    Weapons::WeaponProjectile& shot = caster.Projectiles.front();
    shot.Type = Weapons::ProjectileType::Raycast;
    // Other enemies are not in the mask, so an orb passes through them and stops at the player or
    // the scenery.
    shot.LayerMask = Layers::PlayerCollider | Layers::GroundAndCollision;
    shot.HitType = HitType::Hit1;
    shot.InitialSpeed = speed;
    return caster;
}

}  // namespace Thalor::Content::Enemies
