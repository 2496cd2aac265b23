#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "framework/sequence/EventTrack.h"

namespace Thalor::Framework::Sequence {

/// The child keeps its place in the world.
class AttachToParent : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"AttachToParent", "Transform"};

    Ref<Transform> Child;
    Ref<Transform> Parent;  ///< Empty makes the child a root.

    void FireEvent() override;
};

class WarpToObject : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"WarpToObject", "Transform"};

    Ref<Transform> WrappingObject;  ///< The one that moves.
    Ref<Transform> ObjectToWarpTo;
    bool UseObjectRotation = false;

    void FireEvent() override;
};

class ToggleObject : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"ToggleObject", "Object"};

    bool Active = true;
    std::vector<Ref<SceneObject>> Objects;

    void FireEvent() override;
};

/// Takes the copy from its pool, when the template has one.
class SpawnTemplate : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"SpawnTemplate", "Spawn"};

    Ref<Engine::Template> Template;
    Ref<Transform> Position;  ///< Gives the rotation too.

    void FireEvent() override;
};

class PlayAnimationEvent : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Play Animation", "Animation"};

    Ref<ClipPlayer> Animation;
    std::string AnimationName = "Idle";
    float FadeLength = 0.3f;  ///< Seconds.
    Engine::PlayMode PlayMode = Engine::PlayMode::StopAll;

    void FireEvent() override;
};

}  // namespace Thalor::Framework::Sequence
