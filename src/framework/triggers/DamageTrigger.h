#pragma once

#include "framework/core/HitEventArgs.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/triggers/Trigger.h"

namespace Thalor::Framework {
class Health;
}

namespace Thalor::Framework::Triggers {

/// Hurts what enters it, and again after every interval that it stays. A hit's handler may switch the volume off.
/// One that is used more than once, such as a sword's, needs Unlimite.
class DamageTrigger : public Trigger {
public:
    Ref<Health> Owner;  ///< While this is dead, the volume hurts nobody.
    float Damage = 100;
    float Interval = 1;               ///< Seconds of game time.
    bool DecreaseByDistance = false;  ///< Damage falls to nothing at Range from the volume's origin.
    float Range = 3;
    Framework::HitSource HitSource = Framework::HitSource::Enemy;
    Framework::HitType HitType = Framework::HitType::None;
    std::any UserData;  ///< Handed on with every hit.

    /// Whether the collider is among those being hurt.
    bool Contains(const Collider& other) const { return IndexOf(other) >= 0; }
    /// Its place among them, in order of entry; -1 when it has none.
    int IndexOf(const Collider& other) const;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    bool OnEnter(Collider& other) override;
    void OnStay(Collider& other) override;
    void OnExit(Collider& other) override;

private:
    struct ColliderInfo {
        Ref<EventManager> Events;
        Ref<Engine::Collider> Collider;
        TimeWatch DamageTW{};  ///< Until the next hit.
        TimeWatch IgnoreTW{};  ///< Until it is forgotten for want of hits.
    };

    void ApplyDamage(ColliderInfo& victim);

    std::vector<ColliderInfo> m_Colliders;
    Ref<Collider> m_ThisCollider;
};

}  // namespace Thalor::Framework::Triggers
