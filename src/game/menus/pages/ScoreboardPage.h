#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Template.h"
#include "engine/services/GamesRecords.h"
#include "framework/ui/MenuPage.h"
#include "framework/ui/TabPanel.h"

namespace Thalor::Game {

/// One row of the leaderboard.
class ScoreboardItem : public Component {
public:
    Ref<UiText> Xp;
    Ref<UiText> Name;
    Ref<UiText> Rank;
    Ref<UiImage> Background;
};

/// The games service's leaderboard of experience. It posts the player's score once, and then loads the scores and
/// their owners' names for the selected tab. It stays empty while nobody is signed in.
class ScoreboardPage : public Framework::UI::MenuPage {
public:
    int RowCount = 100;
    Ref<Template> RowTemplate;  ///< Has a ScoreboardItem.
    Ref<ScoreboardItem> UserScore;
    Ref<Framework::UI::TabPanel> Tabs;  ///< This week, today, and all time.
    Ref<SceneObject> Content;
    Ref<SceneObject> Loading;   ///< Active while a request runs, which keeps a second from starting.
    std::vector<Color> Colors;  ///< Of the rows, in turn.

    /// Null when there is none.
    static const UserProfile* Get(std::span<const UserProfile> profiles, std::string_view userId);

    void Show(bool wasInStack) override;
    /// Opens the games service's own screen of leaderboards.
    void ShowGoogleUI();
    void RefreshScores();
    void LoadScores();

protected:
    void OnCreate() override;
    void HookEvents() override;
    void UnhookEvents() override;

private:
    void Service_AuthenticateResult(bool success);
    void Service_ReportScoreResult(const std::string& board, int64_t score, const std::string& metadata, bool success);
    void Service_LoadScoresResult(const LeaderboardScoreData& data);
    void Service_LoadUsersResult(const std::vector<std::string>& ids, const std::vector<UserProfile>& profiles);
    void Fail();

    bool m_ScoreReported = false;
    LeaderboardScoreData m_ScoresData;
    bool m_IsUpdated = false;  ///< A refresh has been started.
};

}  // namespace Thalor::Game
