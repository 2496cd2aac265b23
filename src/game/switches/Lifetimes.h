#pragma once

#include "framework/modules/LinkActivation.h"

namespace Thalor::Framework {
class EventManager;
}

namespace Thalor::Game {

// Switches that tie an object's life to something else.

class DestroyIfNoChild : public Component {
protected:
    void Update() override;
};

/// Keeps its object across scene loads.
class DontDestroyObject : public Component {
protected:
    void OnCreate() override { GetObject().KeepAcrossLoads(); }
};

using Framework::Modules::LinkActivation;

/// Deactivates its object when another dies.
class DeactiveOnDead : public Component {
public:
    Ref<Framework::EventManager> Events;

protected:
    void Start() override;
};

}  // namespace Thalor::Game
