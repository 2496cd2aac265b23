/*
 * Passes the game's requests to the games service and raises the answers as events. Handlers go
 * through WhileAlive, because an answer may come after the component is gone. A saved game takes
 * two service calls: the slot is opened, then read, committed or deleted. SavedGameMetadatas links
 * these paths: a successful read adds a record, SaveGame demands one, and a deletion removes it.
 * GooglePlayCloudSave uses the same path through the running instance.
 */
#include "plugins/GooglePlayServiceInterface.h"

#include "engine/render/Bitmap.h"
#include "engine/services/GamesService.h"
#include "engine/services/Services.h"
#include "framework/core/time/UniversalTime.h"

namespace Thalor::Plugins {
namespace {

using Framework::UniversalTime;
using Status = SavedGameRequestStatus;

constexpr int SimpleRowCount = 25;

GamesService& Service()
{
    return *Services::Get().Games;
}

std::string DefaultDescription()
{
    // The shared clock is asked only if its instance exists; otherwise the device's local time
    // serves. Fields are padded with zeros, as in "Saved game at 2025-06-01 09:05:07".
    const CalendarTime now = UniversalTime::Instance() ? UniversalTime::Now() : Calendar::LocalNow();
    return fmt::format("Saved game at {:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second());
}

}  // namespace

template <class Handler>
auto GooglePlayServiceInterface::WhileAlive(Handler handler)
{
    // The Ref is tested when the answer arrives, not when the request is made. The handlers passed
    // in capture a plain `this`, so they must not run without this test. The parameter pack lets
    // one wrapper fit answers with any number of arguments.
    return [self = Ref(*this), handler = std::move(handler)](const auto&... answer) {
        if (self)
            handler(answer...);
    };
}

void GooglePlayServiceInterface::OnCreate()
{
    // A second bridge destroys its own object and leaves s_Instance with the first, which survives
    // scene loads and so meets the copy in a reloaded scene.
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    GetObject().KeepAcrossLoads();
}

void GooglePlayServiceInterface::Start()
{
    GamesConfiguration configuration{.SavedGames = SaveGames, .DebugLog = DebugLogEnabled, .Scopes = Scopes};
    // Drops blank entries from the configuration's copy; the Scopes field keeps them.
    std::erase(configuration.Scopes, "");
    Service().Initialize(configuration);
}

void GooglePlayServiceInterface::OnDestroy()
{
    // A duplicate destroyed by OnCreate also comes through here and must not clear the first
    // bridge's registration.
    if (s_Instance == this)
        s_Instance = nullptr;
}

// The player

void GooglePlayServiceInterface::SignIn()
{
    if (!IsAuthenticated())
        Service().Authenticate(WhileAlive([this](bool success) { AuthenticateResult.Raise(success); }));
}

void GooglePlayServiceInterface::SignOut()
{
    Service().SignOut();
}

bool GooglePlayServiceInterface::IsAuthenticated() const
{
    return Service().IsAuthenticated();
}

std::string GooglePlayServiceInterface::UserId() const
{
    return Service().LocalUser().Id;
}

std::string GooglePlayServiceInterface::UserName() const
{
    return Service().LocalUser().UserName;
}

std::string GooglePlayServiceInterface::UserEmail() const
{
    return Service().UserEmail();
}

void GooglePlayServiceInterface::GetStats()
{
    Service().LoadStats(WhileAlive([this](auto status, const auto& stats) { StatsResult.Raise(status, stats); }));
}

void GooglePlayServiceInterface::LoadFriends()
{
    Service().LoadFriends(
        WhileAlive([this](const auto& friends, bool success) { LoadFriendsResult.Raise(friends, success); }));
}

void GooglePlayServiceInterface::LoadUsers(const std::vector<std::string>& userIds)
{
    // The ids are captured by value, as the caller's vector may be gone when the answer comes.
    // They are raised with the users, so a listener can tell which request was answered.
    Service().LoadUsers(userIds, WhileAlive([=, this](const auto& users) { LoadUsersResult.Raise(userIds, users); }));
}

// Achievements and events

void GooglePlayServiceInterface::LoadAchievements()
{
    Service().LoadAchievements(WhileAlive([this](const auto& list) { LoadAchievementsResult.Raise(list); }));
}

void GooglePlayServiceInterface::UnlockAchievement(const std::string& achievementId, double progress)
{
    // RevealAchievement comes here with a progress of 0, so its answer is raised as
    // UnlockAchievementResult too.
    const auto answer = [=, this](bool success) { UnlockAchievementResult.Raise(achievementId, progress, success); };
    Service().ReportProgress(achievementId, progress, WhileAlive(answer));
}

void GooglePlayServiceInterface::IncrementAchievement(const std::string& achievementId, int steps)
{
    const auto answer = [=, this](bool success) { IncrementAchievementResult.Raise(achievementId, steps, success); };
    Service().IncrementAchievement(achievementId, steps, WhileAlive(answer));
}

void GooglePlayServiceInterface::ShowAchievementsUI(bool getStatus)
{
    if (getStatus)
        Service().ShowAchievements(WhileAlive([this](UIStatus status) { ShowAchievementsUIResult.Raise(status); }));
    else
        Service().ShowAchievements({});
}

void GooglePlayServiceInterface::IncrementEvent(const std::string& eventId, uint32_t steps)
{
    Service().IncrementEvent(eventId, steps);
}

// Leaderboards

void GooglePlayServiceInterface::ReportScore(int64_t score, const std::string& board, const std::string& metadata)
{
    // This overload takes the score first, but the event and the service take the board first.
    const auto answer = [=, this](bool success) { ReportScoreResult.Raise(board, score, metadata, success); };
    Service().ReportScore(board, score, metadata, WhileAlive(answer));
}

void GooglePlayServiceInterface::LoadScoresSimple(const std::string& leaderboardId)
{
    // Passes on the rows alone. The page token in `data` is dropped, so a list that is to be
    // continued with LoadMoreScores must come from LoadScores.
    const auto answer = [=, this](const auto& data) { LoadScoresSimpleResult.Raise(leaderboardId, data.Scores); };
    Service().LoadScores(leaderboardId, LeaderboardStart::PlayerCentered, SimpleRowCount, LeaderboardCollection::Public,
                         LeaderboardTimeSpan::AllTime, WhileAlive(answer));
}

void GooglePlayServiceInterface::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan)
{
    const auto answer = [this](const auto& data) { LoadScoresResult.Raise(data); };
    Service().LoadScores(leaderboardId, start, rowCount, collection, timeSpan, WhileAlive(answer));
}

void GooglePlayServiceInterface::LoadMoreScores(const LeaderboardScoreData& data, int rowCount)
{
    // Further pages arrive through the same event as the first one, and their data can be given to
    // LoadMoreScores again.
    const auto answer = [this](const auto& page) { LoadScoresResult.Raise(page); };
    Service().LoadMoreScores(data.NextPageToken, rowCount, WhileAlive(answer));
}

void GooglePlayServiceInterface::ShowLeaderboardUI()
{
    Service().ShowLeaderboard({}, LeaderboardTimeSpan::AllTime, {});
}

void GooglePlayServiceInterface::ShowLeaderboardUI(const std::string& leaderboardId, LeaderboardTimeSpan span)
{
    const auto answer = [=, this](UIStatus status) { ShowLeaderboardUIResult.Raise(leaderboardId, status); };
    Service().ShowLeaderboard(leaderboardId, span, WhileAlive(answer));
}

// Saved games

bool GooglePlayServiceInterface::IsSaveGameLoaded(std::string_view fileName) const
{
    return std::ranges::count(SavedGameMetadatas, fileName, &SaveSlot::Filename) > 0;
}

void GooglePlayServiceInterface::LoadGame(const std::string& filename)
{
    // A slot that fails to open is reported here with no bytes. After a successful opening,
    // ReadOpenedSlot raises the event instead.
    const auto opened = [this](Status status, const SavedGameMetadata& slot) {
        if (status == Status::Success)
            ReadOpenedSlot(slot);
        else
            GameLoaded.Raise(status, slot, {});
    };
    Service().OpenSlot(filename, WhileAlive(opened));
}

void GooglePlayServiceInterface::ReadOpenedSlot(const SavedGameMetadata& slot)
{
    // Copies `slot`, which is only a reference into the answer of the opening and need not outlive
    // it.
    const auto read = [=, this](Status status, const Bytes& data) {
        if (status != Status::Success)
            return GameLoaded.Raise(status, slot, {});
        // Recorded before the event is raised, so that a listener may call SaveGame at once. A
        // slot loaded again keeps its record, and with it LastTimeSaved.
        if (!IsSaveGameLoaded(slot.Filename))
            SavedGameMetadatas.push_back({slot.Filename});
        GameLoaded.Raise(status, slot, data);
    };
    Service().ReadSlot(slot, WhileAlive(read));
}

void GooglePlayServiceInterface::SaveGame(const std::string& fileName, ByteSpan savedData,
                                          const std::string& description, const Bitmap* savedImage)
{
    // Both checks throw before anything is sent. Later failures come as a status in GameSaved.
    if (fileName.empty())
        throw std::invalid_argument("invalid save filename");
    if (!IsSaveGameLoaded(fileName))
        throw std::logic_error("this save game is not loaded before: " + fileName);

    SavedGameMetadataUpdate update;
    update.Description = description.empty() ? DefaultDescription() : description;
    // Encoded now, so the handler keeps the PNG bytes and not the caller's pointer.
    if (savedImage)
        update.CoverImage = savedImage->EncodePng();

    // The span doesn't own its bytes, and the handler can run after the caller has released them.
    const Bytes data(savedData.begin(), savedData.end());
    const auto opened = [=, this](Status status, const SavedGameMetadata& slot) {
        if (status == Status::Success)
            CommitOpenedSlot(slot, update, data);
        else
            GameSaved.Raise(status, slot);
    };
    Service().OpenSlot(fileName, WhileAlive(opened));
}

void GooglePlayServiceInterface::CommitOpenedSlot(const SavedGameMetadata& slot, SavedGameMetadataUpdate update,
                                                  const Bytes& data)
{
    const auto record = std::ranges::find(SavedGameMetadatas, slot.Filename, &SaveSlot::Filename);
    if (record == SavedGameMetadatas.end())  // Deleted while it was being opened.
        return GameSaved.Raise(Status::BadInputError, slot);

    const float now = float(Time::Now());
    // Adds the game time since the last commit and moves the mark in one step. With 100 seconds
    // played, a mark of 40 and a clock at 70, the slot gets 130 seconds and the mark becomes 70. A
    // new record's mark is 0, so its first commit adds the game time up to now.
    update.PlayedTime = slot.TotalTimePlayed + TimeSpan::FromSeconds(now - std::exchange(record->LastTimeSaved, now));
    const auto committed = [this](Status status, const auto& saved) { GameSaved.Raise(status, saved); };
    Service().CommitSlot(slot, update, data, WhileAlive(committed));
}

void GooglePlayServiceInterface::DeleteSavedGame(const std::string& filename)
{
    const auto opened = [=, this](Status status, const SavedGameMetadata& slot) {
        if (status == Status::Success) {
            // Deletion needs the metadata of an opened slot. Once the record is erased, SaveGame
            // throws for this name until the slot is loaded again. The status raised below is that
            // of the opening.
            Service().DeleteSlot(slot);
            std::erase_if(SavedGameMetadatas, [&](const SaveSlot& record) { return record.Filename == filename; });
        }
        DeleteSavedGameResult.Raise(status, slot);
    };
    Service().OpenSlot(filename, WhileAlive(opened));
}

void GooglePlayServiceInterface::ShowSelectUI(const std::string& uiTitle, uint32_t maxDisplayedSavedGames,
                                              bool showCreateSaveUI, bool showDeleteSaveUI)
{
    const auto answer = [this](SelectUIStatus status, const auto& slot) { ShowSelectUIResult.Raise(status, slot); };
    Service().ShowSlotSelection(uiTitle, maxDisplayedSavedGames, showCreateSaveUI, showDeleteSaveUI,
                                WhileAlive(answer));
}

bool GooglePlayCloudSave::CanCommit(std::string_view slot) const
{
    const Ref<GooglePlayServiceInterface> bridge = GooglePlayServiceInterface::Instance();
    // The first test covers a missing bridge; the last is the condition under which SaveGame would
    // otherwise throw.
    return bridge && bridge->IsAuthenticated() && bridge->IsSaveGameLoaded(slot);
}

void GooglePlayCloudSave::Commit(std::string_view slot, ByteSpan data, std::string_view description)
{
    // Call this only after CanCommit returned true for the slot: the instance is used without a
    // test. No cover image is sent.
    GooglePlayServiceInterface::Instance()->SaveGame(std::string(slot), data, std::string(description));
}

}  // namespace Thalor::Plugins
