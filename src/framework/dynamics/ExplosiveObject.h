#pragma once

#include "framework/dynamics/Explosive.h"

namespace Thalor::Framework {
class Health;
}

namespace Thalor::Framework::Dynamics {

/// An explosive with health, such as a barrel. Once badly damaged it burns until it dies; then it throws debris and
/// shows its broken pieces.
class ExplosiveObject : public Explosive {
public:
    Ref<Framework::Health> Health;                  ///< Found on its object.
    std::vector<Ref<SceneObject>> ExplodedObjects;  ///< Hidden until it dies.

    std::vector<Ref<Template>> SpreadObjects;  ///< Kinds of debris.
    int SpreadCount = 10;
    float SpreadOffset = 0.2f;  ///< How far from the centre debris appears.
    float ExplosionRadius = 0.3f;
    float ExplosionForce = 20;
    float UpwardsModifier = 3;

    Ref<Template> FireTemplate;
    std::vector<Ref<Transform>> FirePositions;  ///< With none, the object itself.
    float FireHealthThreshold = 50;
    float FireDamageSpeed = 5;  ///< Health lost each second.

protected:
    void OnCreate() override;
    void GetReferences() override;
    void OnDestroy() override;
    void Events_Die(Object* sender) override;

    virtual void SpawnSpreadObject(const Ref<Template>& debris);

private:
    void MakeIntact();
    void Health_HealthChange();
    void PutOutFire();
    void ShowPieces(bool shown);

    std::vector<Ref<SceneObject>> m_DamageFireInstances;
    bool m_ReachThreshold = false;
};

}  // namespace Thalor::Framework::Dynamics
