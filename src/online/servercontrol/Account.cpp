/*
 * Gives the account clients their shared view of the active profile, the check on ids that the
 * service sends, and the hash that closes a form, salted from GameSecrets.
 */
#include "online/servercontrol/Account.h"

#include "framework/io/SaveGame.h"
#include "framework/io/settings/GameSecrets.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl::Account {

using Framework::IO::SaveGame;

namespace {

bool IsPlain(char c)
{
    // Bytes above 0x7F fail whether char is signed or not: as negative values they miss the first
    // test, as positive ones the second.
    return c > ' ' && c < 0x7F && c != '|';
}

}  // namespace

std::shared_ptr<Framework::IO::IProfile> ActiveProfile()
{
    const Ref<SaveGame> saves = SaveGame::Instance();
    return saves ? saves->ActiveProfile() : nullptr;
}

std::string ActiveUserId()
{
    const auto profile = ActiveProfile();
    return profile ? *profile->UserId : std::string();
}

bool IsPlausibleUserId(std::string_view userId)
{
    return !userId.empty() && userId.size() <= MaxUserIdLength && std::ranges::all_of(userId, IsPlain);
}

bool AcceptUserId(std::string_view userId, std::string_view kept)
{
    constexpr size_t Shown = 40;  ///< Enough to recognise it, with no flood of the log.
    if (IsPlausibleUserId(userId))
        return true;
    std::string start(userId.substr(0, Shown));
    // Runs after the cut, so control characters cannot break the log line. An id of 200 bytes
    // shows as its first 40, followed by "...".
    std::ranges::replace_if(
        start, [](char c) { return !IsPlain(c); }, '?');
    Log::Warning("Refused a user id of {} bytes from the account service, \"{}{}\", which is not one of its ids; kept "
                 "\"{}\"",
                 userId.size(), start, userId.size() > Shown ? "..." : "", kept);
    return false;
}

HttpForm Signed(HttpForm form, std::string_view checkedValues)
{
    return Web::Signed(std::move(form), checkedValues, Plugins::GameSecrets::Instance().MD5());
}

}  // namespace Thalor::ServerControl::Account
