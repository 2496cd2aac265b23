#pragma once

#include "engine/scene/Component.h"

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

/// Gives other objects the active flag of its own. Switching off an ancestor leaves that flag, and so the links, alone.
class LinkActivation : public Component {
public:
    bool Inverse = false;
    std::vector<Ref<SceneObject>> Links;

protected:
    void OnEnable() override { Relink(); }
    void OnDisable() override { Relink(); }

private:
    void Relink();
};

/// Deactivates its object when another dies.
class DeactiveOnDead : public Component {
public:
    Ref<Framework::EventManager> Events;

protected:
    void Start() override;
};

}  // namespace Thalor::Game
