#pragma once

#include "engine/scene/Component.h"
#include "engine/services/GamesRecords.h"
#include "framework/io/ICloudSave.h"

namespace Thalor::Engine {
class Bitmap;
}

namespace Thalor::Plugins {

/// The game's one doorway to the games service. Each request is a call here and an event in a later frame, so that
/// game code never holds a callback of the service. A failure is only a status: nothing is retried or logged.
class GooglePlayServiceInterface : public Component {
public:
    /// A cloud slot that was read in this run, and may therefore be written.
    struct SaveSlot {
        std::string Filename;
        float LastTimeSaved = 0;  ///< Game time of the last commit.
    };

    bool DebugLogEnabled = true;
    bool SaveGames = true;
    std::vector<std::string> Scopes;
    std::vector<SaveSlot> SavedGameMetadatas;

    static Ref<GooglePlayServiceInterface> Instance() { return s_Instance; }

    // The player

    Event<bool> AuthenticateResult;
    Event<ResponseStatus, const PlayerStats&> StatsResult;
    Event<const std::vector<UserProfile>&, bool> LoadFriendsResult;
    Event<const std::vector<std::string>&, const std::vector<UserProfile>&> LoadUsersResult;

    /// Does nothing, and raises nothing, when the player is signed in.
    void SignIn();
    void SignOut();
    bool IsAuthenticated() const;
    std::string UserId() const;
    std::string UserName() const;
    std::string UserEmail() const;
    void GetStats();
    void LoadFriends();
    void LoadUsers(const std::vector<std::string>& userIds);

    // Achievements and events

    Event<const std::vector<Achievement>&> LoadAchievementsResult;
    Event<const std::string&, double, bool> UnlockAchievementResult;  ///< Id, progress, success.
    Event<const std::string&, int, bool> IncrementAchievementResult;  ///< Id, steps, success.
    Event<UIStatus> ShowAchievementsUIResult;

    void LoadAchievements();
    /// `progress` is in percent.
    void UnlockAchievement(const std::string& achievementId, double progress);
    void RevealAchievement(const std::string& achievementId) { UnlockAchievement(achievementId, 0); }
    void IncrementAchievement(const std::string& achievementId, int steps);
    /// Raises its result only with `getStatus`.
    void ShowAchievementsUI(bool getStatus);
    void IncrementEvent(const std::string& eventId, uint32_t steps);

    // Leaderboards

    /// Board, score, metadata (empty for none), success.
    Event<const std::string&, int64_t, const std::string&, bool> ReportScoreResult;
    Event<const std::string&, const std::vector<ScoreEntry>&> LoadScoresSimpleResult;
    Event<const LeaderboardScoreData&> LoadScoresResult;
    Event<const std::string&, UIStatus> ShowLeaderboardUIResult;

    void ReportScore(const std::string& board, int64_t score) { ReportScore(score, board, {}); }
    void ReportScore(int64_t score, const std::string& board, const std::string& metadata);
    void LoadScoresSimple(const std::string& leaderboardId);
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan);
    /// Loads the page after `data`.
    void LoadMoreScores(const LeaderboardScoreData& data, int rowCount);
    /// All leaderboards; raises nothing.
    void ShowLeaderboardUI();
    void ShowLeaderboardUI(const std::string& leaderboardId, LeaderboardTimeSpan span);

    // Saved games

    /// The bytes are empty after a failure, and for a slot that was never written.
    Event<SavedGameRequestStatus, const SavedGameMetadata&, ByteSpan> GameLoaded;
    Event<SavedGameRequestStatus, const SavedGameMetadata&> GameSaved;
    Event<SavedGameRequestStatus, const SavedGameMetadata&> DeleteSavedGameResult;
    Event<SelectUIStatus, const SavedGameMetadata&> ShowSelectUIResult;

    bool IsSaveGameLoaded(std::string_view fileName) const;
    void LoadGame(const std::string& filename);
    /// Throws std::invalid_argument for an empty name, and std::logic_error for a slot not read in this run.
    void SaveGame(const std::string& fileName, ByteSpan savedData, const std::string& description,
                  const Bitmap* savedImage = nullptr);
    void DeleteSavedGame(const std::string& filename);
    void ShowSelectUI(const std::string& uiTitle, uint32_t maxDisplayedSavedGames, bool showCreateSaveUI,
                      bool showDeleteSaveUI);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Wraps a handler of the service's answer, so that it is dropped when this component is gone.
    template <class Handler>
    auto WhileAlive(Handler handler);

    void ReadOpenedSlot(const SavedGameMetadata& slot);
    void CommitOpenedSlot(const SavedGameMetadata& slot, SavedGameMetadataUpdate update, const Bytes& data);

    static inline Ref<GooglePlayServiceInterface> s_Instance;
};

/// Lets the save manager keep its cloud copy through whichever bridge is running.
class GooglePlayCloudSave final : public Framework::IO::ICloudSave {
public:
    bool CanCommit(std::string_view slot) const override;
    void Commit(std::string_view slot, ByteSpan data, std::string_view description) override;
};

}  // namespace Thalor::Plugins
