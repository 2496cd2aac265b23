#pragma once

#include "engine/canvas/UiText.h"
#include "game/menus/showroom/MenuWeaponObserver.h"

namespace Thalor::Game {

/// Mends the showroom's weapon, for a share of its full repair's price and time that goes by its wear. The repair is a
/// task of the economy, so it goes on in other scenes and while the game is closed.
class MenuWeaponRepair : public MenuWeaponObserver {
public:
    Ref<UiText> Timer;
    // For a weapon that is not owned, none of these shows.
    Ref<SceneObject> RepairProgress;  ///< Shown during a repair.
    Ref<SceneObject> Health;          ///< Shown otherwise.
    Ref<SceneObject> VideoChance;

    void Repair();
    /// Offers to end the wait for diamonds.
    void FastRepair();
    void ShowVideoChance();
    void ShowVideoChanceResult(bool completed, bool rewarded);
    void UpdateTimer();

protected:
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;
    void Show(const WeaponEntity& weapon) override;

private:
    void BeginRepair(const WeaponEntity& weapon, int shots, const Price& price, float duration);
    void SaveChange();

    std::shared_ptr<Framework::Managers::Task> m_Task;
    bool m_UpdateTimer = false;
    bool m_UpdateState = false;
};

}  // namespace Thalor::Game
