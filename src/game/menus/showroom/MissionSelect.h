#pragma once

#include "engine/canvas/UiButton.h"
#include "framework/ui/MenuPage.h"
#include "game/menus/showroom/MenuWeaponObserver.h"

namespace Thalor::Game {

enum class MissionType : int32_t { Story = 0, DailyChallenge = 1, Online = 2 };

class MissionSelectButton;

/// Chooses among the mission buttons below its object, and starts the battle. Only the story can be played.
class MissionSelect : public Component {
public:
    Ref<UiButton> StartButton;

    void Select(MissionSelectButton& button);
    /// Asks nothing about the weapon.
    void StartGame();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<MissionSelectButton>> m_Buttons;
};

class MissionSelectButton : public Component {
public:
    Ref<SceneObject> ActiveSign;
    Game::MissionType MissionType = Game::MissionType::Story;
    Ref<MissionSelect> Owner;

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);
    void Click();

private:
    bool m_IsActive = false;
};

class MissionSelectPage : public Framework::UI::MenuPage {};

/// Makes the button of its object start a battle, if the showroom's weapon is owned and fit for one.
class MenuMissionsButton : public MenuWeaponObserver {
public:
    Ref<Game::MissionSelect> MissionSelect;

    void Click();

protected:
    void HookEvents() override;
    void Show(const WeaponEntity& weapon) override;

private:
    Ref<UiButton> m_Button;
};

/// Makes the button of its object start a battle whatever the state of the weapon.
class MenuStartGameButton : public Framework::StaticBehaviour {
public:
    Ref<Game::MissionSelect> MissionSelect;

    void Click() { MissionSelect->StartGame(); }

protected:
    void HookEvents() override { GetObject().Require<UiButton>().Clicked.Add(this, &MenuStartGameButton::Click); }
};

}  // namespace Thalor::Game
