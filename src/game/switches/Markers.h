#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Game {

// Switches that are fixed as for the Persian edition, whatever language is selected: not for localised content.

class LanguageObject : public Component {
public:
    Ref<SceneObject> Fa;
    Ref<SceneObject> En;

protected:
    void OnCreate() override
    {
        En->SetActive(false);
        Fa->SetActive(true);
    }
};

class DisableIfFa : public Component {
protected:
    void OnCreate() override { GetObject().SetActive(false); }
};

class DisableIfEn : public Component {};

// Marks that a scene's author can leave on an object. They do nothing.

class EnableIfChestRW : public Component {};
class EnableIfDailyRW : public Component {};
class DisableAllShadow : public Component {};

class MovieCameraManager : public Component {
public:
    std::vector<Ref<Transform>> Modes;
};

}  // namespace Thalor::Game
