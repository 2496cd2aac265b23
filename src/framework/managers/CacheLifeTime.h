#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class Renderer;
}

namespace Thalor::Framework::Managers {

/// Gives its object back to the pool, or destroys it, a fixed time after each activation.
class CacheLifeTime : public DynamicBehaviour {
public:
    float LifeTime = 5;           ///< Seconds of game time.
    bool CacheInvisible = false;  ///< After that, wait until no camera sees the object.

protected:
    void GetReferences() override;
    void OnEnable() override;
    void Update() override;

private:
    TimeWatch m_LifeTimeTW;
    Ref<Renderer> m_Renderer;
};

}  // namespace Thalor::Framework::Managers
