/*
 * Plays the part of a games service for one local player, with everything kept in m_Store. SignIn
 * loads the player into m_Player, and the other requests answer with a failure or with nothing
 * until that is done. Changes to the player pass through ChangePlayer, which writes a copy before
 * adopting it, and saved games pass through UseSlot, which checks sign-in and configuration first.
 * The work is mostly done at once, and only the answer is put off, through Reply.
 */
#include "engine/services/LocalGamesService.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"

namespace Thalor::Engine {
namespace {

constexpr std::string_view UserId = "local-player";
constexpr int DaysPerWeek = 7;
constexpr std::array AllSpans{LeaderboardTimeSpan::Daily, LeaderboardTimeSpan::Weekly, LeaderboardTimeSpan::AllTime};

// The values are worked out before the call and kept in the task, so the answer reports the state
// at the time of the request. An empty answer is dropped, but the work done for its arguments
// stands.
template <class Answer, class... Values>
void Reply(Answer answer, Values... values)
{
    if (answer)
        Services::Get().AnswerLater(
            [answer = std::move(answer), ... values = std::move(values)] { answer(values...); });
}

/// False, with a warning, when the file system refuses.
bool TryStorage(const std::function<void()>& work)
{
    // File system and stream errors both derive from std::system_error. Other exceptions pass
    // through to the caller.
    try {
        work();
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("The games service cannot use its folder: {}", error.what());
        return false;
    }
}

int64_t Today()
{
    // Whole days in local time, so a daily score runs out at the player's midnight and not after
    // 24 hours.
    return Calendar::LocalNow().Ticks() / TimeSpan::TicksPerDay;
}

/// Weeks begin on Monday, as the calendar does.
bool StillCounts(const LocalPlayer::Score& score, LeaderboardTimeSpan span)
{
    switch (span) {
    case LeaderboardTimeSpan::Daily: return score.Day == Today();
    // Integer division numbers the weeks: days 14 to 20 all give 2, so a score of day 14 still
    // counts on day 20 and no longer on day 21. This relies on day 0 being the first day of a
    // week.
    case LeaderboardTimeSpan::Weekly: return score.Day / DaysPerWeek == Today() / DaysPerWeek;
    default: return true;
    }
}

}  // namespace

// The player

void LocalGamesService::Authenticate(Answer<bool> answer)
{
    // Holds a Ref because the service may be gone when the task runs; the answer is then false.
    // Signing in also waits until then, so requests made right after this call still find nobody
    // signed in.
    Services::Get().AnswerLater([self = Ref(*this), answer = std::move(answer)] {
        const bool success = self && self->SignIn();
        if (answer)
            answer(success);
    });
}

bool LocalGamesService::SignIn()
{
    // Signing in again succeeds without counting another session.
    return IsAuthenticated() || TryStorage([this] {
               LocalPlayer player = m_Store.ReadPlayer();
               // Worked out before LastDay is overwritten. A last day of 100 gives 3 on day 103; a
               // last day in the future, after the clock was set back, is pulled to today and
               // gives 0, as does a first session.
               m_DaysAway = player.Sessions > 0 ? int(Today() - std::clamp<int64_t>(player.LastDay, 0, Today())) : 0;
               player.LastDay = Today();
               ++player.Sessions;
               m_Store.Write(player);
               // Comes after the write, so a folder that cannot be used leaves the player signed
               // out.
               m_Player = std::move(player);
               if (m_Configuration.DebugLog)
                   Log::Info("Signed in as the local player, for session {}", m_Player->Sessions);
           });
}

bool LocalGamesService::ChangePlayer(const std::function<void(LocalPlayer&)>& change)
{
    return IsAuthenticated() && TryStorage([&] {
               // The change is made to a copy that replaces m_Player only once it is written. If
               // the write throws, memory still matches what was stored, and the caller gets
               // false.
               LocalPlayer changed = *m_Player;
               change(changed);
               m_Store.Write(changed);
               m_Player = std::move(changed);
           });
}

UserProfile LocalGamesService::LocalUser() const
{
    return IsAuthenticated() ? UserProfile{std::string(UserId), m_UserName ? m_UserName() : "Player"} : UserProfile();
}

void LocalGamesService::LoadStats(Answer<ResponseStatus, PlayerStats> answer)
{
    if (IsAuthenticated())
        Reply(std::move(answer), ResponseStatus::Success, PlayerStats{m_Player->Sessions, m_DaysAway});
    else
        Reply(std::move(answer), ResponseStatus::NotAuthorized, PlayerStats());
}

void LocalGamesService::LoadFriends(Answer<std::vector<UserProfile>, bool> answer)
{
    // There are never any friends; the flag only tells whether somebody is signed in.
    Reply(std::move(answer), std::vector<UserProfile>(), IsAuthenticated());
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& userIds, Answer<std::vector<UserProfile>> answer)
{
    // The one known id is returned as often as it was asked for, and others are left out: asking
    // for it twice along with a stranger gives two profiles.
    const size_t known = IsAuthenticated() ? size_t(std::ranges::count(userIds, UserId)) : 0;
    Reply(std::move(answer), std::vector(known, LocalUser()));
}

// Achievements and events

void LocalGamesService::DefineAchievement(std::string id, int totalSteps)
{
    // Defining an id again replaces the old definition and moves it to the end of the list.
    std::erase_if(m_Defined, [&](const Achievement& achievement) { return achievement.Id == id; });
    // At least one step, because with a total of 0 an achievement would count as unlocked before
    // any progress.
    m_Defined.push_back({.Id = std::move(id), .TotalSteps = std::max(totalSteps, 1)});
}

std::vector<Achievement> LocalGamesService::Achievements() const
{
    if (!IsAuthenticated())
        return {};
    std::vector<Achievement> achievements = m_Defined;
    for (Achievement& achievement : achievements) {
        const auto steps = m_Player->AchievementSteps.find(achievement.Id);
        // Having an entry is what reveals an achievement, even when the entry says 0 steps.
        achievement.IsRevealed = steps != m_Player->AchievementSteps.end();
        // Stored steps may exceed a total that has since been lowered: 8 stored steps of 5 are
        // shown as 5.
        achievement.CurrentSteps = achievement.IsRevealed ? std::clamp(steps->second, 0, achievement.TotalSteps) : 0;
    }
    return achievements;
}

std::optional<Achievement> LocalGamesService::FindAchievement(const std::string& id) const
{
    const std::vector<Achievement> achievements = Achievements();
    const auto found = std::ranges::find(achievements, id, &Achievement::Id);
    return found != achievements.end() ? std::optional(*found) : std::nullopt;
}

bool LocalGamesService::RaiseAchievement(const Achievement& achievement, int64_t steps)
{
    // The present steps are the lower bound, so progress never falls. With 4 of 10 reached, 2
    // stays at 4, 7 gives 7 and 15 gives 10.
    const int reached = int(std::clamp<int64_t>(steps, achievement.CurrentSteps, achievement.TotalSteps));
    // Written even when the number stays the same, since a report of 0 must still create the entry
    // that reveals the achievement.
    return ChangePlayer([&](LocalPlayer& player) { player.AchievementSteps[achievement.Id] = reached; });
}

void LocalGamesService::LoadAchievements(Answer<std::vector<Achievement>> answer)
{
    Reply(std::move(answer), Achievements());
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Answer<bool> answer)
{
    const std::optional<Achievement> found = FindAchievement(achievementId);
    // Part steps are cut off: 50 percent of 5 steps is 2. Above 100 counts as 100, while a
    // negative percentage or NaN fails the comparison and is answered with false.
    Reply(std::move(answer),
          found && percent >= 0 && RaiseAchievement(*found, int(std::min(percent, 100.0) * found->TotalSteps / 100)));
}

void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps, Answer<bool> answer)
{
    const std::optional<Achievement> found = FindAchievement(achievementId);
    // Added in 64 bits, so a huge step count reaches the clamp in RaiseAchievement without
    // overflowing.
    Reply(std::move(answer), found && steps >= 0 && RaiseAchievement(*found, int64_t(found->CurrentSteps) + steps));
}

void LocalGamesService::IncrementEvent(const std::string& eventId, uint32_t steps)
{
    // An event not seen before starts from 0. With nobody signed in the steps are not counted.
    ChangePlayer([&](LocalPlayer& player) { player.Events[eventId] += steps; });
}

// Leaderboards

const LocalPlayer::Score* LocalGamesService::BestScore(const std::string& board, LeaderboardTimeSpan span) const
{
    // Needs a signed-in player, which callers make sure of first.
    const auto scores = m_Player->Boards.find(board);
    if (scores == m_Player->Boards.end())
        return nullptr;
    const auto best = scores->second.find(span);
    // A score whose day or week is over counts as none, so even a lower one can take its place.
    return best != scores->second.end() && StillCounts(best->second, span) ? &best->second : nullptr;
}

void LocalGamesService::ReportScore(const std::string& board, int64_t score, const std::string& metadata,
                                    Answer<bool> answer)
{
    // Runs inside ChangePlayer, after its sign-in check. BestScore reads the untouched m_Player
    // while the copy is written, so `best` stays valid. If yesterday's daily best was 50 and the
    // all-time best is 90, a score of 60 today replaces the daily one and leaves the other. A tie
    // keeps the earlier score.
    const auto keepIfBest = [&](LocalPlayer& player) {
        for (const LeaderboardTimeSpan span : AllSpans)
            if (const LocalPlayer::Score* best = BestScore(board, span); !best || score > best->Value)
                player.Boards[board][span] = {score, metadata, Today()};
    };
    // True means that the report was stored, not that it was a new best. An empty name is refused,
    // since ShowLeaderboard reads it as all boards.
    Reply(std::move(answer), !board.empty() && ChangePlayer(keepIfBest));
}

void LocalGamesService::LoadScores(const std::string& board, LeaderboardStart, int rowCount,
                                   LeaderboardCollection collection, LeaderboardTimeSpan span,
                                   Answer<LeaderboardScoreData> answer)
{
    // With one player, the top of a board is also its middle.
    LoadMoreScores({board, collection, span}, rowCount, std::move(answer));
}

void LocalGamesService::LoadMoreScores(const ScorePageToken& page, int rowCount, Answer<LeaderboardScoreData> answer)
{
    LeaderboardScoreData data;
    data.Status = IsAuthenticated() ? ResponseStatus::Success : ResponseStatus::NotAuthorized;
    // Without a score that counts, the player's entry keeps rank 0 and carries only the id.
    data.PlayerScore.UserId = LocalUser().Id;
    data.NextPageToken = page;
    if (const LocalPlayer::Score* best = IsAuthenticated() ? BestScore(page.LeaderboardId, page.Span) : nullptr) {
        data.PlayerScore = {std::string(UserId), 1, best->Value, best->Metadata};
        // The board has a single row, at index 0, so later pages are empty. PlayerScore is filled
        // in either way.
        if (page.FirstRow == 0 && rowCount > 0)
            data.Scores.push_back(data.PlayerScore);
    }
    // After the first page the token points to row 1; an empty page leaves it where it was.
    data.NextPageToken.FirstRow += int(data.Scores.size());
    Reply(std::move(answer), std::move(data));
}

// Saved games

SavedGameRequestStatus LocalGamesService::UseSlot(const std::string& filename, const std::function<void()>& use) const
{
    // Sign-in is checked first, so a bad name is reported only to a signed-in player. `use` runs
    // at once or not at all, which lets callers capture their locals by reference.
    if (!IsAuthenticated())
        return SavedGameRequestStatus::AuthenticationError;
    if (filename.empty() || !m_Configuration.SavedGames)
        return SavedGameRequestStatus::BadInputError;
    return TryStorage(use) ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError;
}

void LocalGamesService::OpenSlot(const std::string& filename, SlotAnswer answer)
{
    SavedGameMetadata metadata;
    // On failure the metadata stays blank, and the status tells this apart from a slot that opens
    // empty.
    const SavedGameRequestStatus status = UseSlot(filename, [&] { metadata = m_Store.ReadSlot(filename).Metadata; });
    Reply(std::move(answer), status, std::move(metadata));
}

void LocalGamesService::ReadSlot(const SavedGameMetadata& slot, Answer<SavedGameRequestStatus, Bytes> answer)
{
    Bytes data;
    const SavedGameRequestStatus status = UseSlot(slot.Filename, [&] { data = m_Store.ReadSlot(slot.Filename).Data; });
    Reply(std::move(answer), status, std::move(data));
}

void LocalGamesService::CommitSlot(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                                   const Bytes& data, SlotAnswer answer)
{
    // Time and description are replaced outright. Without a new image the one in the caller's
    // `slot` is kept; the stored slot is not read for it.
    const SavedGameMetadata updated{slot.Filename, update.Description, update.PlayedTime,
                                    update.CoverImage.value_or(slot.CoverImage)};
    const SavedGameRequestStatus status = UseSlot(slot.Filename, [&] { m_Store.Write(LocalSlot{updated, data}); });
    // A failure is answered with the metadata as it was before the commit. With no answer wanted,
    // there is nothing to wait for.
    if (status != SavedGameRequestStatus::Success || !answer)
        return Reply(std::move(answer), status, slot);
    // Committed is what the disk has taken: the answer waits for the slot's writer.
    Services::Get().AnswerWhenReady([self = Ref(*this), answer = std::move(answer), slot, updated] {
        // Returning true ends the wait and false asks again later. Without the service its store
        // cannot be asked, so the wait ends here.
        if (!self)
            return true;
        // Has no value while the write is still under way; after that it tells whether the write
        // succeeded.
        const std::optional<bool> isTaken = self->m_Store.HasSlotTakenLastWrite(slot.Filename);
        if (!isTaken)
            return false;
        if (*isTaken)
            answer(SavedGameRequestStatus::Success, updated);
        else
            answer(SavedGameRequestStatus::InternalError, slot);
        return true;
    });
}

void LocalGamesService::DeleteSlot(const SavedGameMetadata& slot)
{
    UseSlot(slot.Filename, [&] { m_Store.DeleteSlot(slot.Filename); });
}

// Screens

void LocalGamesService::ShowAchievements(Answer<UIStatus> answer)
{
    // With no screens set, a signed-in player gets the answer of a screen that was opened and
    // closed.
    if (!IsAuthenticated() || !m_Screens)
        return Reply(std::move(answer), IsAuthenticated() ? UIStatus::Valid : UIStatus::NotAuthorized);
    m_Screens->ShowAchievements(Achievements(), [answer] { Reply(answer, UIStatus::Valid); });
}

void LocalGamesService::ShowLeaderboard(const std::string& board, LeaderboardTimeSpan span, Answer<UIStatus> answer)
{
    if (!IsAuthenticated() || !m_Screens)
        return Reply(std::move(answer), IsAuthenticated() ? UIStatus::Valid : UIStatus::NotAuthorized);

    std::vector<Screens::BoardRow> rows;
    // An empty board id lists every board in every span and ignores `span`; otherwise at most one
    // row is left. Scores that have run out are dropped in both cases.
    for (const auto& [id, scores] : m_Player->Boards)
        for (const auto& [scoreSpan, score] : scores)
            if (StillCounts(score, scoreSpan) && (board.empty() || (id == board && scoreSpan == span)))
                rows.push_back({id, scoreSpan, score.Value});
    m_Screens->ShowBoards(rows, [answer] { Reply(answer, UIStatus::Valid); });
}

void LocalGamesService::ShowSlotSelection(const std::string& title, uint32_t maxSlots, bool, bool,
                                          Answer<SelectUIStatus, SavedGameMetadata> answer)
{
    if (!IsAuthenticated())
        return Reply(std::move(answer), SelectUIStatus::AuthenticationError, SavedGameMetadata());

    std::vector<SavedGameMetadata> slots;
    // If the folder cannot be read, the list stays empty and the selection goes on with no slots.
    TryStorage([&] { slots = m_Store.ListSlots(); });
    // The smaller count is used because resize would otherwise add blank slots: 3 slots with a
    // limit of 5 stay 3.
    slots.resize(std::min<size_t>(slots.size(), maxSlots));

    // Keeps its own copy of the shortened list, as the screen may close long after this function
    // has returned. The chosen index refers to that list.
    const auto close = [answer, slots](std::optional<size_t> chosen) {
        if (chosen)
            Reply(answer, SelectUIStatus::SavedGameSelected, slots.at(*chosen));
        else
            Reply(answer, SelectUIStatus::UserClosedUI, SavedGameMetadata());
    };
    // Without screens nothing can be chosen, so the answer is that the player closed the
    // selection.
    if (m_Screens)
        m_Screens->ShowSlots(title, slots, close);
    else
        close(std::nullopt);
}

}  // namespace Thalor::Engine
