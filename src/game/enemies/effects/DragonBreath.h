#pragma once

#include "engine/render/ParticleSystem.h"

namespace Thalor::Game {

/// Shows the fire for as long as the attack animation has the dragon's weapon on. The last flames burn out in the air.
class DragonBreath : public Component {
public:
    Ref<ParticleSystem> Flames;

protected:
    void Expose(Exposed& members) override
    {
        members.Method("EnableWP", this, &DragonBreath::Ignite);
        members.Method("DisableWP", this, &DragonBreath::Quench);
    }

private:
    void Ignite() { Flames->Play(); }
    void Quench() { Flames->Stop(); }
};

}  // namespace Thalor::Game
