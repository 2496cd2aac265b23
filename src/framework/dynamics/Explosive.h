#pragma once

#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Dynamics {

/// Leaves explosions when its object dies, and then removes the object. It is disabled except while it waits for that.
class Explosive : public DynamicBehaviour {
public:
    Ref<Template> ExpTemplate;
    std::vector<Ref<Transform>> ExpPositions;  ///< One explosion at each; with none, one at the object.
    bool OrientToExpPosition = false;          ///< Otherwise they keep their template's rotation.
    float DestroyDelay = 0;                    ///< Seconds of game time; negative keeps the object.

protected:
    void OnCreate() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Start() override;
    void Update() override;

    virtual void Events_Die(Object* sender);
    virtual void SpawnExplosionTemplate(const Transform& position);

private:
    TimeWatch m_DestroyTW;
};

}  // namespace Thalor::Framework::Dynamics
