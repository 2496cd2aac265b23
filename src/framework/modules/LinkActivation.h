#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// Switches other objects on and off together with its own.
class LinkActivation : public Component {
public:
    bool Inverse = false;  ///< The links are on while this object is off.
    std::vector<Ref<SceneObject>> Links;

    void Relink();

protected:
    void OnEnable() override { Relink(); }
    void OnDisable() override { Relink(); }
};

}  // namespace Thalor::Framework::Modules
