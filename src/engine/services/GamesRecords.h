#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Calendar.h"

#include <optional>
#include <string>
#include <vector>

// What passes between the game and a games service. In every status a failure is negative.

namespace Thalor::Engine {

enum class ResponseStatus : int32_t { Success = 1, SuccessWithStale = 2, InternalError = -2, NotAuthorized = -3 };
enum class SavedGameRequestStatus : int32_t {
    Success = 1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};
enum class UIStatus : int32_t { Valid = 1, NotAuthorized = -3 };
enum class SelectUIStatus : int32_t { SavedGameSelected = 1, UserClosedUI = 2, AuthenticationError = -3 };

enum class LeaderboardStart : int32_t { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardCollection : int32_t { Public = 1, Social = 2 };
enum class LeaderboardTimeSpan : int32_t { Daily = 1, Weekly = 2, AllTime = 3 };

struct GamesConfiguration {
    bool SavedGames = false;
    bool DebugLog = false;
    std::vector<std::string> Scopes;  ///< Further OAuth scopes, asked for at sign-in.
};

struct UserProfile {
    std::string Id;
    std::string UserName;
};

struct PlayerStats {
    int NumberOfSessions = 0;
    int DaysSinceLastPlayed = 0;
};

struct Achievement {
    std::string Id;
    int CurrentSteps = 0;
    int TotalSteps = 1;
    bool IsRevealed = false;

    bool IsUnlocked() const { return CurrentSteps >= TotalSteps; }
};

struct ScoreEntry {
    std::string UserId;
    int Rank = 0;  ///< From 1; 0 for a player who has no score in the span.
    int64_t Value = 0;
    std::string Metadata;
};

/// Names a page of a leaderboard.
struct ScorePageToken {
    std::string LeaderboardId;
    LeaderboardCollection Collection = LeaderboardCollection::Public;
    LeaderboardTimeSpan Span = LeaderboardTimeSpan::AllTime;
    int FirstRow = 0;
};

struct LeaderboardScoreData {
    ResponseStatus Status = ResponseStatus::InternalError;
    ScoreEntry PlayerScore;
    std::vector<ScoreEntry> Scores;
    ScorePageToken NextPageToken;
};

struct SavedGameMetadata {
    std::string Filename;
    std::string Description;
    TimeSpan TotalTimePlayed;
    Bytes CoverImage;  ///< A PNG file, or empty.
};

struct SavedGameMetadataUpdate {
    TimeSpan PlayedTime;
    std::string Description;
    std::optional<Bytes> CoverImage;  ///< None keeps the present one.
};

}  // namespace Thalor::Engine
