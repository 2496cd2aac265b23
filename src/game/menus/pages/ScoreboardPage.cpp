/*
 * Fills a leaderboard through a chain of requests to the games service, each started by the result
 * of the one before: post the player's experience, load the scores of the selected tab, then load
 * the profiles that own them. Once a post has succeeded, later refreshes begin at the scores. The
 * Loading object is active from the start of a refresh until the profiles arrive or a step fails,
 * and a refresh asked for meanwhile is dropped.
 */
#include "game/menus/pages/ScoreboardPage.h"

#include "framework/core/Utility.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/InfoDialog.h"
#include "game/core/Analytics.h"
#include "game/core/Format.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/GameMainMenu.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

using Framework::UI::InfoDialog;

namespace {

Ref<Plugins::GooglePlayServiceInterface> Service()
{
    return Plugins::GooglePlayServiceInterface::Instance();
}

LeaderboardTimeSpan SpanOfTab(int tab)
{
    switch (tab) {
    case 0: return LeaderboardTimeSpan::Weekly;
    case 1: return LeaderboardTimeSpan::Daily;
    default: return LeaderboardTimeSpan::AllTime;
    }
}

void Fill(ScoreboardItem& row, const ScoreEntry& score, std::string name)
{
    row.Rank->Text = Format::Convert(score.Rank);
    row.Xp->Text = Format::Convert(score.Value);
    row.Name->Text = std::move(name);
}

}  // namespace

// The result points into the given span, so it is valid only as long as those profiles are.
const UserProfile* ScoreboardPage::Get(std::span<const UserProfile> profiles, std::string_view userId)
{
    const auto found = std::ranges::find(profiles, userId, &UserProfile::Id);
    return found == profiles.end() ? nullptr : &*found;
}

void ScoreboardPage::Show(bool wasInStack)
{
    MenuPage::Show(wasInStack);
    // A negative index means that no tab is chosen yet. If choosing one already starts a refresh,
    // m_IsUpdated is set by then and the check below starts no other.
    if (Tabs->SelectedTab() < 0)
        Tabs->SetSelectedTab(0);
    if (!m_IsUpdated)
        RefreshScores();
}

void ScoreboardPage::ShowGoogleUI()
{
    if (Service())
        Service()->ShowLeaderboardUI();
}

void ScoreboardPage::RefreshScores()
{
    // This comes before m_IsUpdated is set, so a page opened while signed out tries again at its
    // next show, or when the sign-in succeeds.
    if (Loading->IsActive() || !Service() || !Service()->IsAuthenticated())
        return;
    m_IsUpdated = true;
    Loading->SetActive(true);
    UserScore->Rank->Text = UserScore->Name->Text = UserScore->Xp->Text = "---";
    Framework::Utility::DestroyChildren(*Content);

    // After a first post, the load is started by Service_ReportScoreResult instead.
    if (m_ScoreReported)
        LoadScores();
    else
        Service()->ReportScore(GameMainMenu::LeaderboardId(), SaveGame::MyInstance()->GetProfile().XP);
}

void ScoreboardPage::LoadScores()
{
    Service()->LoadScores(GameMainMenu::LeaderboardId(), LeaderboardStart::TopScores, RowCount,
                          LeaderboardCollection::Public, SpanOfTab(Tabs->SelectedTab()));
}

void ScoreboardPage::OnCreate()
{
    MenuPage::OnCreate();
    Tabs->SelectedTabChanged.Add(this, &ScoreboardPage::RefreshScores);
}

void ScoreboardPage::HookEvents()
{
    MenuPage::HookEvents();
    if (const auto service = Service()) {
        service->AuthenticateResult.Add(this, &ScoreboardPage::Service_AuthenticateResult);
        service->ReportScoreResult.Add(this, &ScoreboardPage::Service_ReportScoreResult);
        service->LoadScoresResult.Add(this, &ScoreboardPage::Service_LoadScoresResult);
        service->LoadUsersResult.Add(this, &ScoreboardPage::Service_LoadUsersResult);
    }
}

void ScoreboardPage::UnhookEvents()
{
    MenuPage::UnhookEvents();
    if (const auto service = Service()) {
        service->AuthenticateResult.RemoveAll(this);
        service->ReportScoreResult.RemoveAll(this);
        service->LoadScoresResult.RemoveAll(this);
        service->LoadUsersResult.RemoveAll(this);
    }
}

void ScoreboardPage::Service_AuthenticateResult(bool success)
{
    if (success)
        RefreshScores();
}

void ScoreboardPage::Service_ReportScoreResult(const std::string&, int64_t, const std::string&, bool success)
{
    // The main menu posts the score too, and a second load would list every row twice.
    if (m_ScoreReported)
        return;
    if (!success)
        return Fail();
    m_ScoreReported = true;
    Analytics::PostScore();
    LoadScores();
}

void ScoreboardPage::Service_LoadScoresResult(const LeaderboardScoreData& data)
{
    if (data.Status != ResponseStatus::Success && data.Status != ResponseStatus::SuccessWithStale)
        return Fail();
    // Kept because the names arrive in a later callback, which needs both them and these scores.
    m_ScoresData = data;
    Fill(*UserScore, data.PlayerScore, Service()->UserName());

    std::vector<std::string> ids;
    for (const ScoreEntry& score : data.Scores)
        ids.push_back(score.UserId);
    Service()->LoadUsers(ids);
}

void ScoreboardPage::Service_LoadUsersResult(const std::vector<std::string>&, const std::vector<UserProfile>& profiles)
{
    // The counts must agree: 100 scores with 99 profiles fail as a whole instead of giving a
    // partial list.
    if (profiles.size() != m_ScoresData.Scores.size())
        return Fail();
    Loading->SetActive(false);
    for (size_t i = 0; i < profiles.size(); ++i) {
        const ScoreEntry& score = m_ScoresData.Scores[i];
        // Matched by id, so the order of the profiles does not matter; the order of the rows comes
        // from the scores.
        const UserProfile* owner = Get(profiles, score.UserId);
        auto& row = RowTemplate->Instantiate(*Content).Require<ScoreboardItem>();
        Fill(row, score, owner ? owner->UserName : "unkown");
        // With three colours, rows 0 to 3 take colours 0, 1, 2 and 0. The test for empty avoids a
        // division by zero.
        if (!Colors.empty())
            row.Background->Color = Colors[i % Colors.size()];
    }
}

void ScoreboardPage::Fail()
{
    // This also lets the next refresh start, since RefreshScores returns while the object is
    // active.
    Loading->SetActive(false);
    InfoDialog::Show({}, Framework::Localization::GetText("LoadingF"), InfoDialog::DialogSize::Small);
}

}  // namespace Thalor::Game
