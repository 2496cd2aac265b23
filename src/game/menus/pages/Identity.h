#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"
#include "game/menus/widgets/SlideSpot.h"

#include <functional>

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

/// Slides in, by the InOutTransform of its object and with its verdict already shown, to tell how a save of the cloud
/// copy went. A failure that the device's store could not hold either is left to the store's notice.
class GoogleSaveUI : public Component {
public:
    /// Real seconds that a failure waits to learn whether the device's store took the same save.
    static constexpr double LongestWaitForTheStore = 2;

    Ref<SceneObject> Success;
    Ref<SceneObject> Failed;
    /// Asked every frame, so that the notice keeps clear of the page or dialog under it as that changes.
    std::function<SlideSpot()> Where;

protected:
    void Start() override;
    void Update() override;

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
