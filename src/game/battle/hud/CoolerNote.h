#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

class GunnerWeapon;
class LearnTutorial;

/// Suggests the cooler each time the gun overheats; the very first time, with a lesson.
class CoolerNote : public Component {
public:
    Ref<SceneObject> Button;
    Ref<LearnTutorial> Tutorial;  ///< Optional.

    void Click() { Button->SetActive(false); }

protected:
    void Start() override;
    void Update() override;

private:
    void Suggest();

    Framework::TimeWatch m_TW;
    bool m_Viewed = false;  ///< For this overheat.
};

}  // namespace Thalor::Game
