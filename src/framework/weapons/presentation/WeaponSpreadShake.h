#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Weapons {

class Weapon;

/// A shock that spoils the aim for a while. Times are seconds.
struct WeaponSpreadShakeParams {
    int Priority = 0;     ///< A shake does not replace one of higher priority.
    Vector2 Intensity{};  ///< The most it adds to a projectile's Spread.
    float FadeIn = 0;
    float Duration = 0;
    float FadeOut = 0;
    float Range = 0;
    bool ByDistance = false;  ///< It weakens with distance, to nothing at Range.
    bool SmoothFading = false;

    float TotalTime() const { return FadeIn + Duration + FadeOut; }
};

struct WeaponSpreadShakeEventArgs {
    WeaponSpreadShakeParams Shake;
    Vector3 Source;
};

/// Widens the spread of the Weapon on its object while a shake runs.
class WeaponSpreadShake : public DynamicBehaviour {
public:
    bool RealTime = true;

    static inline StaticEvent<Object*, const WeaponSpreadShakeEventArgs&> ShakeAll;
    /// Every WeaponSpreadShake hears it.
    static void RaiseShakeAll(Object* sender, const WeaponSpreadShakeParams& shake, Vector3 source);

    virtual void Shake(const WeaponSpreadShakeParams& shakeInfo, Vector3 sourceOfShake);
    /// Gives the projectile its own spread back.
    void Stop();

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

private:
    float Weight() const;
    void TakeSelectedSpread();
    void RestoreSpread();

    Ref<Weapon> m_Weapon;
    WeaponSpreadShakeParams m_Shake;
    TimeWatch m_ShakeTW;
    int m_ShakenIndex = 0;  ///< The projectile that m_BaseSpread belongs to.
    Vector2 m_BaseSpread{};
};

/// Raises a spread shake whenever its object is enabled.
class WeaponShakeOnEnable : public StaticBehaviour {
public:
    WeaponSpreadShakeParams Shake;

protected:
    void OnEnable() override;
};

}  // namespace Thalor::Framework::Weapons
