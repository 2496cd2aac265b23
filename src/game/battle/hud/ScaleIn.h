#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Game {

/// Whenever it is enabled, brings its object from another size to its own, and fades it in if it has a Fading.
class ScaleIn : public Component {
public:
    float Scale = 1.2f;
    float Duration = 1;  ///< Seconds of game time.

protected:
    void OnEnable() override;
    void Update() override;

private:
    Framework::Lerp m_Scale;
};

}  // namespace Thalor::Game
