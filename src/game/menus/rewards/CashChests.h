#pragma once

#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/managers/economy/Task.h"
#include "framework/ui/Dialog.h"
#include "game/core/catalogue/CashChestEntity.h"

namespace Thalor::Game {

/// Keeps the chests refilling. A refill is a task of the economy, so it goes on while the game is closed.
class CashChestRewardTab : public Component {
public:
    static constexpr std::string_view TaskTag = "CASHCHEST";

    /// In the order of the catalogue.
    static const std::vector<Ref<CashChestEntity>>& Chests();
    /// Starts the refill of every empty chest that has none running.
    static void CheckChests();
    static bool IsChestAvailable();

protected:
    void OnEnable() override { CheckChests(); }

private:
    static inline RunWide<std::vector<Ref<CashChestEntity>>> s_Chests;
};

/// One chest: a countdown while it refills, and then a reward for a video.
class CashChest : public Component {
public:
    int EntityId = 0;
    Ref<UiImage> Image;
    Ref<UiText> Timer;
    Ref<UiButton> Button;
    std::shared_ptr<Sprite> Open;  ///< While it is full.
    std::shared_ptr<Sprite> Close;

    void Click();
    void ShowVideoChanceResult(bool completed, bool rewarded);
    void UpdateState();

protected:
    void OnEnable() override { UpdateState(); }
    void Start() override;

private:
    bool IsFull() const { return m_Entity && m_Entity->Count() > 0; }

    std::shared_ptr<Framework::Managers::Task> m_Task;
    Ref<CashChestEntity> m_Entity;
};

/// Shows a button while any chest is full.
class ChestRewardButton : public Component {
public:
    Ref<SceneObject> Button;

    /// The scene binds the button to the tab.
    void Open() {}

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Check();

    bool m_IsSynced = false;  ///< It has started the refills.
    Framework::TimeWatch m_CheckTW;
};

/// Waits out the menu's first second. It shows neither dialog: the results announce a wave's and a level's reward.
class CheckRewards : public Component {
public:
    Ref<Framework::UI::Dialog> WaveCompleteDialog;
    Ref<Framework::UI::Dialog> XPIncreaseDialog;

protected:
    void Start() override;

private:
    Coroutine Check();
};

}  // namespace Thalor::Game
