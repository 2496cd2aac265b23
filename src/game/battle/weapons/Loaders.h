#pragma once

// The pieces that show a weapon being loaded: the throwing arm and the crossbow's seat. They never change the weapon.

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioClip;
}

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

class WeaponEntity;

/// A throwing arm. It swings with each shot, and comes back loaded for as long as the player holds big bullets.
class CatapultHandle : public Component {
public:
    int WeaponEntityId = 101;
    float ShootDuration = 0.5f;
    Ref<Transform> Handle;
    Ref<Framework::Weapons::Weapon> Weapon;
    Vector3 StartRotation{};  ///< Local Euler angles when loaded,
    Vector3 EndRotation{};    ///< and when thrown.
    Ref<SceneObject> BulletPreview;
    std::shared_ptr<AudioClip> ReloadSound;  ///< For the AudioSource on this object.

    void Reload();
    void Shoot();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Database_EntityCountChanged(int entityId);
    void ReloadIfStocked();
    void UpdateThrow();
    void UpdateReturn();
    void Swing(float share);

    Ref<WeaponEntity> m_Entity;
    int m_BigBulletCount = 0;
    Framework::TimeWatch m_ShootTW;
    Framework::TimeWatch m_ReloadTW;
    Framework::TimeWatch m_PreviewDelayTW;
};

/// Lets an animation's events show and hide a load.
class BulletPreview : public Component {
public:
    Ref<SceneObject> Preview;

    void ShowBullet() { Show(true); }
    void HideBullet() { Show(false); }

protected:
    void Expose(Exposed& members) override;

private:
    void Show(bool shown);
};

/// The crossbow's seat: it slides back during each reload, and from half-way carries the selected kind of arrow.
class CorssBowSpawnPoint : public Component {
public:
    Ref<Framework::Weapons::Weapon> Weapon;
    Ref<Transform> StartPivot;  ///< Siblings of the seat: where it is when loosed,
    Ref<Transform> EndPivot;    ///< and when drawn.
    Ref<SceneObject> SilverArrow;
    Ref<SceneObject> GoldenArrow;

    Event<float> Changed;

    /// How far it is drawn, 0..1.
    float Percent() const { return m_Percent; }
    void SetPercent(float percent);
    void Reload(float reloadTime);

protected:
    void OnCreate() override;
    void Update() override;

private:
    float m_Percent = 0;
    Framework::TimeWatch m_ReloadTW;
    Framework::TimeWatch m_ArrowDelayTW;
};

/// Turns its object as a seat is drawn.
class TLerpRotation : public Component {
public:
    Ref<CorssBowSpawnPoint> Percent;
    Vector3 StartRotation{};  ///< Local Euler angles.
    Vector3 EndRotation{};

protected:
    void OnCreate() override;

private:
    void Percent_Changed(float percent);
};

}  // namespace Thalor::Game
