#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class ProjectedShadow;
}

namespace Thalor::Game {

class MenuCameraMotion;
class WeaponEntity;

/// The showroom's stand. It shows the profile's weapon at its own place, slides the neighbouring ones in on request,
/// and writes the choice into the profile. The widgets round it follow its two events.
class MenuWeaponManager : public Component {
public:
    float ChangeTime = 1;  ///< Seconds that a swap takes.
    float OutOffset = 5;   ///< Metres to the side at which a model comes and goes.
    Ref<ProjectedShadow> Shadow;

    static inline StaticEvent<> BeginWeaponChange;
    /// At the end of a swap, and once for the first weapon.
    static inline StaticEvent<> SelectedWeaponChanged;

    static Ref<MenuWeaponManager> Instance() { return s_Instance; }
    static bool IsChangingWeapon() { return s_Instance && s_Instance->m_IsChangingWeapon; }
    /// Null without a showroom, and until its first weapon has settled.
    static WeaponEntity* SelectedWeapon();

    // Both do nothing during a swap, and at the end of the row.
    void Left() { Swap(-1); }
    void Right() { Swap(1); }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Swap(int step);
    void Load(WeaponEntity& weapon);
    void Settle();
    void PlaceSlots();
    void RefreshShadow();
    void SetSelectedWeapon(WeaponEntity& weapon);

    static inline Ref<MenuWeaponManager> s_Instance;

    Ref<WeaponEntity> m_SelectedWeapon;
    Ref<WeaponEntity> m_IncomingWeapon;
    bool m_IsChangingWeapon = false;
    Ref<SceneObject> m_Slot1;  ///< Holds the model that came last.
    Ref<SceneObject> m_Slot2;  ///< Holds the one that is leaving, if any.
    Framework::Lerp3 m_Slot1Position;
    Framework::Lerp3 m_Slot2Position;
    Ref<MenuCameraMotion> m_Camera;
};

/// Shows an effect while the showroom's weapon is worn out. It looks once a second.
class DamagedParticle : public Component {
public:
    Ref<SceneObject> Particle;

protected:
    void Update() override;

private:
    Framework::TimeWatch m_TW;
};

}  // namespace Thalor::Game
