#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

class ItemHudReloadButton;
class LearnTutorial;

/// Suggests the cooler each time the gun overheats; the very first time, with a lesson. It waits while the cooler
/// recharges, so that what it says to press works when it is pressed.
class CoolerNote : public Component {
public:
    Ref<SceneObject> Button;
    Ref<LearnTutorial> Tutorial;      ///< Optional.
    Ref<ItemHudReloadButton> Cooler;  ///< Optional: without it, the cooler counts as ready.

    void Click() { Button->SetActive(false); }

protected:
    void Start() override;
    void Update() override;

private:
    bool IsCoolerReady() const;
    void Suggest();

    Framework::TimeWatch m_TW;
    bool m_Viewed = false;  ///< For this overheat.
};

}  // namespace Thalor::Game
