#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

// Switches that wait. Every delay is in seconds of game time.

/// Hides an object in its first frame, and shows it after a while.
class ActiveDelay : public Component {
public:
    float Delay = 1;
    Ref<SceneObject> Object;

protected:
    void Start() override { StartTask(ShowLater()); }

private:
    Coroutine ShowLater();
};

/// Deactivates its object a while after the last Go.
class DelayDisable : public Component {
public:
    float Delay = 1;

    void Go();

protected:
    void Update() override;

private:
    Framework::TimeWatch m_DelayTW;
};

/// Deactivates its object a while after each activation.
class DisableLifeTime : public Component {
public:
    float LifeTime = 1;

protected:
    void OnEnable() override { StartTask(HideLater()); }

private:
    Coroutine HideLater();
};

/// Lives just long enough for the characters below it to be loaded and drawn once.
class CharacterCache : public Component {
protected:
    void Start() override { StartTask(DestroyLater()); }

private:
    Coroutine DestroyLater();
};

/// Holds objects back until the loading scene has gone.
class WaitForLoading : public Component {
public:
    std::vector<Ref<SceneObject>> Objects;

protected:
    void OnCreate() override;
    void Start() override { StartTask(ShowAfterLoading()); }

private:
    Coroutine ShowAfterLoading();
};

}  // namespace Thalor::Game
