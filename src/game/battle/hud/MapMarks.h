#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/time/TimeWatch.h"
#include "game/battle/hud/HudButton.h"

namespace Thalor::Game {

/// Lights the mark on the side of the map from which a spawner has begun.
class MapAttackBlinker : public Component {
public:
    Ref<SceneObject> Top;
    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    Ref<SceneObject> Bottom;

protected:
    void OnCreate() override;

private:
    void GameEvents_SpawnerBegin(Vector3 position);
};

/// A mark that blinks for a while whenever it is shown, and then hides. Times are seconds of game time.
class AttackPoint : public Component {
public:
    float Duration = 3;
    float Interval = 0.5f;
    Ref<UiImage> Image;
    Ref<Engine::RectTransform> RectTransform;

protected:
    void OnCreate() override { RectTransform = Engine::RectTransform::Of(GetObject()); }
    void OnEnable() override;
    void Update() override;

private:
    Framework::TimeWatch m_TW;
    Framework::TimeWatch m_LifeTW;
};

/// Turns its object the way the player looks.
class MapPlayerDirection : public Component {
protected:
    void Update() override;
};

/// A round button that turns the post towards the side on which it is touched.
class MapRotateButton : public HudButton {
protected:
    void OnPressed() override;
};

}  // namespace Thalor::Game
