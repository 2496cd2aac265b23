/*
 * Sets the weapon up once to throw barrels in a curve at a fixed angle, then gives the curve a new
 * torque with each shot.
 */
#include "game/battle/weapons/BarrelShooter.h"

#include "engine/core/Random.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {
namespace {

constexpr float ThrowAngle = 45;
constexpr int MinTorque = 80;
constexpr int MaxTorque = 160;

}  // namespace

void BarrelShooter::Start()
{
    Weapon::Start();
    ThrowCurveProjectilesOnTarget = true;
    SelectedProjectile().BulletTemplate = GameDatabase::Instance()->ExpBarrel()->GetBarrel();
    SelectedProjectile().CurveParams.ThrowAngle = ThrowAngle;
}

void BarrelShooter::OnShoot()
{
    Weapon::OnShoot();
    // Drawn as a whole number, then turned into a float.
    SelectedProjectile().CurveParams.Torque = float(Random::Range(MinTorque, MaxTorque));
}

}  // namespace Thalor::Game
