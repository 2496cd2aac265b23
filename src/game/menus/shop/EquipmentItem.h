#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/managers/economy/Task.h"
#include "game/core/catalogue/EquipmentEntities.h"
#include "game/menus/widgets/EntityPriceText.h"

namespace Thalor::Game {

/// The panel of one battle item. An upgrade is paid at once and then takes its time, as a task of the economy.
class EquipmentItem : public Component {
public:
    int ItemId = 0;
    Ref<UiText> Name;
    Ref<UiImage> Icon;  ///< Its object has an EquipmentImage.
    Ref<UiText> Level;
    Ref<UiText> UpgradeTimer;
    Ref<UiText> PriceText;  ///< Of one use.
    Ref<UiText> UnlockLevel;
    /// The lock's line: a format with the item's unlock level as {0}. Where battle offers the item from the start,
    /// the lock holds back only its upgrades, and the line says that.
    std::string UnlockFormatKey = "UnlockAtXp";
    Ref<SceneObject> Lock;           ///< Shown while the player's level is too low.
    Ref<SceneObject> UpgradeButton;  ///< Shown while an upgrade can be ordered.
    Ref<SceneObject> UpgradeInfo;    ///< Shown while one runs.
    Ref<SceneObject> VideoChance;

    /// The panel has been brought up to date: for whatever else it shows of the item.
    Event<const EquipmentItemEntity&> Refreshed;

    /// The next level's price, and its unit price for each unit that is held. Throws std::logic_error at the last
    /// level.
    Price UpgradePrice() const;

    /// One more unit, without a question.
    void Buy();
    void Upgrade();
    /// Gives the price back.
    void CancelUpgrade();
    /// Offers to end the wait for diamonds.
    void FastUpgrade();
    void ShowVideoChance();
    void ShowVideoChanceResult(bool completed, bool rewarded);
    void ShowInfo();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Task = Framework::Managers::Task;

    bool CanOrderUpgrade() const { return !m_UpgradeTask && m_Entity->Upgrade().CanLevelUp(); }
    void BeginUpgrade(const Price& price);
    void CommitChange(bool toCloud);
    void UpdateInfo();
    void UpdateTimer();
    void FollowTask(std::shared_ptr<Task> task);
    void UpgradeTask_Complete();

    Ref<EquipmentItemEntity> m_Entity;
    std::shared_ptr<Task> m_UpgradeTask;
    Framework::TimeWatch m_UpgradeTimerTW;
};

/// Puts the picture of an item at its present level into the image of its object.
class EquipmentImage : public Framework::DynamicBehaviour {
public:
    int EntityId = 0;

    /// Does nothing for an id that is no item's.
    void UpdateImage();

protected:
    void OnEnable() override;
};

/// What one use of an item cost when the text first showed.
class EquipmentItemPriceText : public EntityPriceText {
public:
    int EntityId = 0;

protected:
    void Start() override;
};

}  // namespace Thalor::Game
