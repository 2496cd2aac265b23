#pragma once

#include "engine/services/GamesRecords.h"

#include <functional>

namespace Thalor::Engine {

/// The player's account with a games service: sign-in, saved games, achievements, leaderboards and events.
/// Every answer comes on the main thread, in a later frame. While nobody is signed in, every request but Authenticate
/// fails.
class GamesService {
public:
    /// May be empty, when the answer is of no interest.
    template <class... Args>
    using Answer = std::function<void(const Args&...)>;
    using SlotAnswer = Answer<SavedGameRequestStatus, SavedGameMetadata>;

    virtual ~GamesService() = default;

    virtual void Initialize(const GamesConfiguration& configuration) = 0;

    // The player

    virtual void Authenticate(Answer<bool> answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in, as is the address.
    virtual UserProfile LocalUser() const = 0;
    virtual std::string UserEmail() const = 0;
    virtual void LoadStats(Answer<ResponseStatus, PlayerStats> answer) = 0;
    virtual void LoadFriends(Answer<std::vector<UserProfile>, bool> answer) = 0;
    /// Unknown ids are left out.
    virtual void LoadUsers(const std::vector<std::string>& userIds, Answer<std::vector<UserProfile>> answer) = 0;

    // Achievements and events

    virtual void LoadAchievements(Answer<std::vector<Achievement>> answer) = 0;
    /// `percent` 0 reveals and 100 unlocks. Progress is never taken back.
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer<bool> answer) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Answer<bool> answer) = 0;
    virtual void IncrementEvent(const std::string& eventId, uint32_t steps) = 0;

    // Leaderboards

    virtual void ReportScore(const std::string& board, int64_t score, const std::string& metadata,
                             Answer<bool> answer) = 0;
    virtual void LoadScores(const std::string& board, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan span,
                            Answer<LeaderboardScoreData> answer) = 0;
    virtual void LoadMoreScores(const ScorePageToken& page, int rowCount, Answer<LeaderboardScoreData> answer) = 0;

    // Saved games

    /// Reads from the cache or the network; of two versions in conflict the one played for longer wins. A slot that
    /// does not exist opens empty.
    virtual void OpenSlot(const std::string& filename, SlotAnswer answer) = 0;
    virtual void ReadSlot(const SavedGameMetadata& slot, Answer<SavedGameRequestStatus, Bytes> answer) = 0;
    virtual void CommitSlot(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update, const Bytes& data,
                            SlotAnswer answer) = 0;
    virtual void DeleteSlot(const SavedGameMetadata& slot) = 0;

    // The service's own screens, which answer when they close

    virtual void ShowAchievements(Answer<UIStatus> answer) = 0;
    /// An empty id shows all leaderboards.
    virtual void ShowLeaderboard(const std::string& board, LeaderboardTimeSpan span, Answer<UIStatus> answer) = 0;
    virtual void ShowSlotSelection(const std::string& title, uint32_t maxSlots, bool offerCreate, bool offerDelete,
                                   Answer<SelectUIStatus, SavedGameMetadata> answer) = 0;
};

}  // namespace Thalor::Engine
