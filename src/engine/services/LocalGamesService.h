#pragma once

#include "engine/core/Object.h"
#include "engine/services/GamesService.h"
#include "engine/services/LocalPlayerStore.h"

namespace Thalor::Engine {

/// The desktop's games service. It contacts nobody: there is one local player, with no friends and no rivals, whose
/// saved games, achievements, scores and events are kept in a folder. It answers, in the next frame, from what it
/// holds: a change that it answers as stored is in its files once the disk has taken it, which the end of the run
/// waits for as long as every writer's end does. A saved game's commit alone is answered once the disk has taken it
/// or refused it, since the player is told which.
class LocalGamesService final : public GamesService, public Object {
public:
    /// Draws the service's screens, which the engine has no look for. Each calls `close` once.
    class Screens {
    public:
        struct BoardRow {
            std::string Id;
            LeaderboardTimeSpan Span;
            int64_t Best;
        };

        virtual ~Screens() = default;

        virtual void ShowAchievements(const std::vector<Achievement>& achievements, std::function<void()> close) = 0;
        virtual void ShowBoards(const std::vector<BoardRow>& rows, std::function<void()> close) = 0;
        /// `close` takes the index of the chosen slot, or none.
        virtual void ShowSlots(const std::string& title, const std::vector<SavedGameMetadata>& slots,
                               std::function<void(std::optional<size_t>)> close) = 0;
    };

    explicit LocalGamesService(std::filesystem::path folder) : m_Store(std::move(folder)) {}

    // What an online service is told in its developer console.

    void DefineAchievement(std::string id, int totalSteps);
    /// Asked each time, so that the name can follow the language.
    void SetUserName(std::function<std::string()> name) { m_UserName = std::move(name); }
    /// Without them a screen closes as soon as it is opened.
    void SetScreens(std::unique_ptr<Screens> screens) { m_Screens = std::move(screens); }

    void Initialize(const GamesConfiguration& configuration) override { m_Configuration = configuration; }

    void Authenticate(Answer<bool> answer) override;
    void SignOut() override { m_Player.reset(); }
    bool IsAuthenticated() const override { return m_Player.has_value(); }
    UserProfile LocalUser() const override;
    std::string UserEmail() const override { return {}; }
    void LoadStats(Answer<ResponseStatus, PlayerStats> answer) override;
    void LoadFriends(Answer<std::vector<UserProfile>, bool> answer) override;
    void LoadUsers(const std::vector<std::string>& userIds, Answer<std::vector<UserProfile>> answer) override;

    void LoadAchievements(Answer<std::vector<Achievement>> answer) override;
    void ReportProgress(const std::string& achievementId, double percent, Answer<bool> answer) override;
    void IncrementAchievement(const std::string& achievementId, int steps, Answer<bool> answer) override;
    void IncrementEvent(const std::string& eventId, uint32_t steps) override;

    void ReportScore(const std::string& board, int64_t score, const std::string& metadata,
                     Answer<bool> answer) override;
    void LoadScores(const std::string& board, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                    LeaderboardTimeSpan span, Answer<LeaderboardScoreData> answer) override;
    void LoadMoreScores(const ScorePageToken& page, int rowCount, Answer<LeaderboardScoreData> answer) override;

    void OpenSlot(const std::string& filename, SlotAnswer answer) override;
    void ReadSlot(const SavedGameMetadata& slot, Answer<SavedGameRequestStatus, Bytes> answer) override;
    void CommitSlot(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update, const Bytes& data,
                    SlotAnswer answer) override;
    void DeleteSlot(const SavedGameMetadata& slot) override;

    void ShowAchievements(Answer<UIStatus> answer) override;
    void ShowLeaderboard(const std::string& board, LeaderboardTimeSpan span, Answer<UIStatus> answer) override;
    void ShowSlotSelection(const std::string& title, uint32_t maxSlots, bool offerCreate, bool offerDelete,
                           Answer<SelectUIStatus, SavedGameMetadata> answer) override;

private:
    bool SignIn();
    /// Makes a change and hands it to the folder; false, with nothing changed, when signed out or when the folder is
    /// refused at once.
    bool ChangePlayer(const std::function<void(LocalPlayer&)>& change);
    SavedGameRequestStatus UseSlot(const std::string& filename, const std::function<void()>& use) const;
    std::vector<Achievement> Achievements() const;
    std::optional<Achievement> FindAchievement(const std::string& id) const;
    bool RaiseAchievement(const Achievement& achievement, int64_t steps);
    const LocalPlayer::Score* BestScore(const std::string& board, LeaderboardTimeSpan span) const;

    LocalPlayerStore m_Store;
    GamesConfiguration m_Configuration;
    std::vector<Achievement> m_Defined;
    std::function<std::string()> m_UserName;
    std::unique_ptr<Screens> m_Screens;
    std::optional<LocalPlayer> m_Player;  ///< While signed in.
    int m_DaysAway = 0;
};

}  // namespace Thalor::Engine
