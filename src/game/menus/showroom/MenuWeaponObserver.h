#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "game/core/catalogue/WeaponEntity.h"

namespace Thalor::Game {

/// Base of the widgets that show something of the showroom's weapon. It shows it afresh whenever the widget is enabled,
/// another weapon is selected, a weapon is bought or the language changes.
class MenuWeaponObserver : public Framework::DynamicBehaviour {
public:
    /// Does nothing while no weapon is selected.
    void UpdateState();

protected:
    void OnEnable() override;
    void HookEvents() override;
    void UnhookEvents() override;

    virtual void Show(const WeaponEntity& weapon) = 0;
};

}  // namespace Thalor::Game
