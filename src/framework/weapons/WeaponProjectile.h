#pragma once

#include "engine/scene/Template.h"
#include "framework/core/HitEventArgs.h"

namespace Thalor::Framework::Weapons {

enum class ProjectileType : int32_t { StraightLine = 0, Raycast = 1, Curve = 2 };

/// How a thrown bullet is turned when it appears.
enum class InitialCurveProjectileRotation : int32_t {
    Identity = 0,
    Forward = 1,         ///< Along the spawn point's forward.
    AbsoluteCustom = 2,  ///< By CurveProjectileParams::Rotation.
    RelativeCustom = 3,  ///< By the weapon's rotation and then by that.
};

class CurveProjectileParams {
public:
    float ThrowAngle = 45;  ///< Degrees above the horizon.
    float Torque = 0;       ///< Spin given to the bullet when above 0.
    InitialCurveProjectileRotation InitialRotation = InitialCurveProjectileRotation::Identity;
    Quaternion Rotation;
    /// The speed is worked out exactly, up to InitialSpeed. The usual estimate falls short of a target that is far
    /// above or below a flat throw.
    bool ExactSpeed = false;

    float Sin2ThrowAngle() const { return Trigonometry().Sin2; }
    float TangentThrowAngle() const { return Trigonometry().Tangent; }

private:
    struct Cache {
        float Angle = std::numeric_limits<float>::lowest();
        float Sin2 = 0;
        float Tangent = 0;
    };

    const Cache& Trigonometry() const;

    mutable Cache m_Cache;
};

/// One kind of shot that a weapon fires, with its ammunition. Times are seconds.
class WeaponProjectile {
public:
    std::string Name;
    Ref<Transform> SpawnPoint;     ///< Bullets leave it along its forward, unless the weapon has a target.
    Ref<Template> BulletTemplate;  ///< Carries a Bullet; for ray shots, a StraightLineBullet.
    ProjectileType Type = ProjectileType::StraightLine;
    Framework::HitType HitType = Framework::HitType::None;  ///< Added to each bullet's own.

    float InitialSpeed = 30;  ///< For a body that falls, the impulse it is given.
    float Range = 50;
    float InstantHitDamage = 20;
    Vector2 Spread{};  ///< Greatest random turn in degrees: x up or down, y sideways.
    CurveProjectileParams CurveParams;
    Engine::LayerMask LayerMask = DefaultHitLayers;  ///< What ray shots can hit.
    bool HitAtSpawn = false;                         ///< A ray shot hits as it is fired; its bullet is only the trace.

    int Automatic = 0;  ///< Shots in a burst; 0 fires for as long as firing is on.
    float FireInterval = 0;
    float EquipTime = 0;  ///< How long it takes to change from this projectile to another.
    float ReloadTime = 1;
    float CompleteReloadTime = 1.2f;  ///< For an empty clip.

    int ClipSize = 30;
    int MaxAmmo = 270;  ///< Clip and reserve together.
    int DefaultAmmo = 200;
    bool InfinitClip = false;  ///< Reloads do not draw on the reserve.
    bool InfinitAmmo = false;  ///< Shots do not draw on the clip.

    int ClipAmmo() const { return m_ClipAmmo; }
    /// Clamped to the clip's size.
    void SetClipAmmo(int amount);
    /// The reserve.
    int Ammo() const { return m_Ammo; }
    /// Clamped to what MaxAmmo leaves beside the clip.
    void SetAmmo(int amount);
    int TotalAmmo() const { return m_ClipAmmo + m_Ammo; }
    /// How full the clip is, 0 to 1.
    float NormalizedClipAmmo() const;
    void SetNormalizedClipAmmo(float share);

    /// Whether there is anything to fill the clip from.
    bool CanRefill() const { return m_Ammo > 0 || InfinitClip || InfinitAmmo; }
    /// Shares DefaultAmmo out between clip and reserve, unless it has a reserve already.
    void LoadDefaultAmmo();
    void RefillClip();

    Vector3 SpawnPosition() const { return SpawnPoint->Position(); }

private:
    int m_ClipAmmo = 0;
    int m_Ammo = 0;
};

}  // namespace Thalor::Framework::Weapons
