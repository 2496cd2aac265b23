#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Template.h"
#include "engine/services/GamesRecords.h"
#include "framework/core/localization/Language.h"
#include "framework/ui/MenuPage.h"
#include "game/core/challenges/ChallengeEntity.h"
#include "game/menus/widgets/Star.h"

namespace Thalor::Game {

/// The row of one challenge. It also keeps the challenge's achievement in step with the levels claimed.
class ChallengeItem : public Component {
public:
    Ref<UiText> Title;
    Ref<UiText> Description;
    Ref<UiText> Progress;
    Ref<UiText> DiamondReward;
    Ref<UiImage> ProgressFill;
    Ref<SceneObject> GetRewardButton;
    Ref<SceneObject> ProgressSection;
    Ref<SceneObject> RewardSection;
    std::vector<Ref<Star>> Stars;  ///< Those beyond the challenge's levels are hidden.

    const Ref<ChallengeEntity>& GetEntity() const { return m_Entity; }
    /// Rebuilds the row.
    void SetEntity(Ref<ChallengeEntity> entity);

    void Rebuild();
    void UpdateText();
    void GetReward();
    void ReportGPGS();

protected:
    void OnCreate() override;

private:
    /// An increment is relative, so two syncs at once would overshoot.
    enum class Sync : uint8_t { Idle, Loading, Incrementing };

    const ChallengeLevel& ShownLevel() const;
    void Service_AchievementsLoaded(const std::vector<Achievement>& achievements);
    void Service_Incremented(const std::string& achievementId, int steps, bool success);

    Ref<ChallengeEntity> m_Entity;
    Sync m_Sync = Sync::Idle;
    int m_SyncedLevel = 0;  ///< The level that the running increment is for.
};

/// Lists every challenge.
class ChallengesPage : public Framework::UI::MenuPage {
public:
    Ref<Template> RowTemplate;  ///< Has a ChallengeItem.
    Ref<SceneObject> Contents;

    void Show(bool wasInStack) override;
    /// Opens the games service's own screen of achievements.
    void ShowGoogleUI();

private:
    std::vector<Ref<ChallengeItem>> m_Items;
    Framework::Language m_Language{};
};

/// When enabled, writes how many challenges can be claimed into the text of its object, which it disables for none.
class ChallengePassCount : public Component {
public:
    static int CountReady();

protected:
    void OnCreate() override { m_Text = GetObject().Require<UiText>(); }
    void OnEnable() override;

private:
    Ref<UiText> m_Text;
};

}  // namespace Thalor::Game
