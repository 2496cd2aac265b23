#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

#include <any>
#include <string>

namespace Thalor::Engine {
class SceneObject;
}

namespace Thalor::Framework {

/// How a hit was delivered. Flags: combine them with `|`.
enum class HitType : int32_t {
    None = 0,
    Bullet = 1,
    Raycast = 2,
    Collision = 4,
    Explosion = 8,
    Hit1 = 16,
    Hit2 = 32,
    Hit3 = 64,
    Hit4 = 128,
    Hit5 = 256,
};

constexpr HitType operator|(HitType a, HitType b)
{
    return HitType(int32_t(a) | int32_t(b));
}
constexpr HitType operator&(HitType a, HitType b)
{
    return HitType(int32_t(a) & int32_t(b));
}
constexpr HitType& operator|=(HitType& a, HitType b)
{
    return a = a | b;
}

enum class HitSource : int32_t { None, Player, Enemy, Friend, Custom1, Custom2, Custom3, Custom4, Custom5 };

enum class HitBone : int32_t {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    None = 99999999,
};

/// Layers 0 to 27: what shots and blasts test unless told otherwise.
inline constexpr uint32_t DefaultHitLayers = 0x0FFF'FFFF;

/// Describes one hit. Pass it by reference: hitters use the subclasses, and hit zones reuse one record.
class HitEventArgs {
public:
    Ref<Collider> AffectedCollider;  ///< What was struck. Neither Copy nor Reset touches it.
    std::any UserData;
    HitBone Bone = HitBone::None;
    std::string Tag;  ///< Of the hitting component's object.
    Vector3 Point{};
    Vector3 Normal{};  ///< Of the surface; for a trigger contact, against the bullet's direction.
    float Damage = 0;
    bool CauseParticle = false;  ///< Whether the struck object shows hit particles and decals.

    HitEventArgs() = default;
    HitEventArgs(Ref<SceneObject> hitter, HitType type, HitSource source, Ref<Collider> causedCollider);
    /// Takes what Copy takes.
    explicit HitEventArgs(const HitEventArgs& other);
    HitEventArgs& operator=(const HitEventArgs&) = delete;
    virtual ~HitEventArgs() = default;

    virtual void Copy(const HitEventArgs& other);
    virtual void Reset();

    /// Whether the hit has every flag of `type`.
    bool IsTypeOf(HitType type) const { return (m_Type & type) == type; }
    HitSource Source() const { return m_Source; }
    /// Who is behind the hit: a bullet's shooter, the exploding object.
    const Ref<SceneObject>& Hitter() const { return m_Hitter; }
    /// The collider that did the hitting, such as a bullet's own.
    const Ref<Collider>& CausedCollider() const { return m_CausedCollider; }
    /// The game time at which the record was made or reset.
    double Time() const { return m_Time; }

private:
    void CopyOwnFields(const HitEventArgs& other);

    HitType m_Type = HitType::None;
    HitSource m_Source = HitSource::None;
    Ref<SceneObject> m_Hitter;
    Ref<Collider> m_CausedCollider;
    double m_Time = Time::Now();
};

class RaycastHitEventArgs : public HitEventArgs {
public:
    Engine::RaycastHit RaycastHit;

    using HitEventArgs::HitEventArgs;
    /// Also takes the point, the normal and the affected collider from it.
    void SetRaycastHit(const Engine::RaycastHit& hit);
    void Copy(const HitEventArgs& other) override;
};

class CollisionHitEventArgs : public HitEventArgs {
public:
    Collision CollisionInfo;

    using HitEventArgs::HitEventArgs;
    void Copy(const HitEventArgs& other) override;
};

}  // namespace Thalor::Framework
