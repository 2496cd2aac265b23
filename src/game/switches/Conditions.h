#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

// Switches that show an object only while something holds.

/// Shown to a player who has had the advertisements removed.
class AdObject : public Component {
public:
    bool Inverse = false;  ///< Shown to everyone else instead.

protected:
    void OnEnable() override;
};

/// Hidden once the player is signed in to the games service.
class DisableIfGoogleSignIn : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    void Check();

    Framework::TimeWatch m_CheckTW;
};

/// Settles on the ground each time it is shown, and hides when it is too high up or there is no ground.
class DisableIfInAir : public Component {
protected:
    void OnEnable() override;
};

}  // namespace Thalor::Game
