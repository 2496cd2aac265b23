#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Makes the button of its object sign the player in, and hides it once that is done.
class GooglePlayButton : public Component {
public:
    /// Switches the automatic sign-in on and goes through start-up again.
    void Click();

protected:
    void Start() override;
    void Update() override;

private:
    Framework::TimeWatch m_TW;
};

/// Slides in, by the InOutTransform of its object and with its verdict already shown, to tell how a save went.
class GoogleSaveUI : public Component {
public:
    Ref<SceneObject> Success;
    Ref<SceneObject> Failed;

protected:
    void Start() override;

private:
    Coroutine Show(bool success);
    void HideVerdict();
};

/// When enabled, writes the player's user id into the text of its object.
class UserIdText : public Component {
protected:
    void OnEnable() override;
};

}  // namespace Thalor::Game
