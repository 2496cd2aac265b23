/*
 * Puts a weapon prefab on a floor with a main camera at its eye, for tests that aim and fire it.
 * Mount comes first: it fills Gunner, Gun and Eye, which AimAt and Node dereference. AimAt then
 * turns the weapon's handles towards a point, FireOnce pulls the trigger for a single shot, and
 * MakeDummy supplies something to hit. Time passes only as these helpers run frames, so each of
 * them returns with the scene already stepped forward.
 */
#pragma once

#include "content/world/LayerMatrix.h"
#include "engine/render/Camera.h"
#include "framework/core/health/Health.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/BarrelShooter.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/Layers.h"
#include "support/GameTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Game {

/// A battle weapon on its post, a camera at its eye, and level ground.
class ShootingRange : public GameTest {
protected:
    explicit ShootingRange(Display output = Display::None) : GameTest(output) {}

    void Mount(int weaponId)
    {
        // The layer matrix is applied before the floor and the weapon are made, so both enter a
        // world whose collision rules are set.
        Content::ApplyLayerMatrix();
        MakeFloor().GetObject().SetLayer(Layers::Indices::Ground);
        Profile().SelectedWP = weaponId;
        SceneObject& weapon =
            Template::Find(Database().Find<WeaponEntity>(weaponId)->GamePrefabPath)->Instantiate({0, 0.4f, 0}, {});
        Gunner = weapon.Require<Player>();
        Gun = Gunner->WP;
        Eye = weapon.RequireDescendant("Eye").AddChild("Camera").Add<Camera>();
        Eye->GetObject().Tag = Camera::MainTag;
        Eye->NearClip = 0.1f;
        RunSeconds(0.5);
    }

    /// Brings the middle of the view onto the point.
    void AimAt(Vector3 point)
    {
        // Turning the handles can move the eye as well, which changes the direction to the point.
        // Each round therefore measures again from where the eye now stands, and the error shrinks
        // from round to round.
        for (int refinement = 0; refinement < 8; ++refinement) {
            const Vector3 angles = Math::EulerAngles(Math::LookRotation(point - Eye->GetTransform().Position()));
            Gunner->AroundHandle->SetLocalEulerAngles({0, angles.y, 0});
            Gunner->LookHandle->SetLocalEulerAngles({angles.x, 0, 0});
        }
        RunFrames(2);
    }

    /// Lets go of the trigger after one shot.
    bool FireOnce(Framework::Weapons::Weapon& weapon)
    {
        bool hasFired = false;
        // The listener writes to a local by reference, so it has to be removed before this method
        // returns.
        const Subscription listening = weapon.Shoot.Add([&] { hasFired = true; });
        RunUntil([&] { return weapon.CanFire(); });
        weapon.StartFire();
        RunUntil([&] { return hasFired; }, 2);
        weapon.StopFire();
        weapon.Shoot.Remove(listening);
        return hasFired;
    }

    /// An enemy's cube that cannot be killed.
    static Framework::Health& MakeDummy(Vector3 position, float size, int layer = Layers::Indices::EnemyCollider)
    {
        SceneObject& dummy = MakeBox(position, Vector3(size)).GetObject();
        dummy.Tag = Tags::Enemy;
        dummy.SetLayer(layer);
        dummy.Add<Framework::EventManager>();
        return dummy.Add<Framework::Health>(
            [](Framework::Health& health) { health.MaxHealth = health.InitialHealth = 1e6f; });
    }

    SceneObject& Node(std::string_view name) const { return Gunner->GetObject().RequireDescendant(name); }

    Ref<Player> Gunner;
    Ref<GunnerWeapon> Gun;
    Ref<Camera> Eye;
};

}  // namespace Thalor::Game
