#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Template.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

class DailyRewardTab;

/// The card of one day's reward.
class DailyPackage : public Component {
public:
    Ref<UiImage> Header;
    Ref<UiText> DayName;
    Ref<UiImage> CurrencyIcon;
    Ref<UiText> Reward;
    Ref<UiText> Timer;  ///< Its object has a TimerText.
    Ref<SceneObject> SuggestButton;
    Ref<SceneObject> GetButton;
    Ref<SceneObject> ClaimedMark;
    Ref<DailyRewardTab> Owner;

    void GetReward();
    /// The offer to double a reward is never made.
    void ShowSuggestion() {}
    void ShowVideoChanceResult(bool result);

protected:
    void OnCreate() override;
};

/// The series of daily rewards. One can be claimed a day after the last, by the synced clock; after two days the series
/// starts over. Once it is finished, the tab and its button are gone for good.
class DailyRewardTab : public Component {
public:
    std::shared_ptr<Sprite> Coin;
    std::shared_ptr<Sprite> Diamond;
    Ref<SceneObject> Content;
    Ref<SceneObject> TabButton;
    Ref<Template> Prefab;  ///< Has a DailyPackage.

    /// Starts the series for a new player, and again for one who has missed a day.
    static void CheckUserDaily();

    void UpdatePackageStates();
    void GetReward(const DailyPackage& package);
    /// For this run only.
    void DoublePrice(const DailyPackage& package);
    void Finish(const DailyPackage&) { UpdatePackageStates(); }

protected:
    void OnEnable() override;

private:
    void CreatePackages();
    void UpdatePackage(DailyPackage& package, int day) const;
    size_t IndexOf(const DailyPackage& package) const;
    void Retire();

    std::vector<Ref<DailyPackage>> m_Packages;
};

/// Shows a button while a daily reward waits.
class DailyRewardButton : public Component {
public:
    Ref<SceneObject> Button;

    /// The scene binds the button to the tab.
    void Open() {}

protected:
    void OnEnable() override;
    void Start() override { Check(); }
    void Update() override;

private:
    void Check();

    static inline RunWide<bool> s_IsSynced;  ///< The series has been checked in this run.
    Framework::TimeWatch m_CheckTW;
};

}  // namespace Thalor::Game
