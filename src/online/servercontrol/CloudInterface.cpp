/*
 * Talks to the account service for the active profile: it obtains a user id, downloads and uploads
 * the encrypted profile, verifies an e-mail address and releases ids no longer used. Each public
 * call checks its input, builds a signed form and starts a coroutine that posts it, reads a
 * "success|value" style reply and reports through a result event or callback. Three flags, for
 * loading, saving and verifying, and a fourth for releasing keep requests of one kind from
 * overlapping. The profile is looked up afresh after each wait, because it may have been switched
 * meanwhile.
 */
#include "online/servercontrol/CloudInterface.h"

#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "framework/core/RootInstance.h"
#include "framework/core/Utility.h"
#include "framework/core/localization/Localization.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveGame.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"
#include "framework/io/settings/GameSecrets.h"
#include "online/servercontrol/Account.h"
#include "online/web/RaisedFlag.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl {

using namespace Framework;
using Account::ActiveProfile;
using Account::ActiveUserId;
using Account::Signed;
using IO::SaveGame;
using Web::RaisedFlag;
using Web::Reply;
using Web::ReplyTo;

namespace {

constexpr std::string_view UserIdToFreeKey = "FREEUSERID";
/// The service holds no profile for the id.
constexpr std::string_view NoProfile = "empty";

// Without a value until the preference has been read; an empty string means that no id waits for
// release.
RunWide<std::optional<std::string>> s_UserIdToFree;

Plugins::GameSecrets& Secrets()
{
    return Plugins::GameSecrets::Instance();
}

void ReportFormat(std::string_view operation, const Reply& reply)
{
    Log::Info("invalid {} result format : {}", operation, reply.Text);
}

/// A plain refusal is an answer, and not worth a line in the log.
void ReportUnlessRefused(const Reply& reply)
{
    if (!reply.Begins(Reply::Failure))
        reply.Report();
}

/// The value of "success|value".
std::optional<std::string> ValueOf(const Reply& reply, std::string_view operation)
{
    if (!reply.Begins(Reply::Success)) {
        reply.Report();
        return {};
    }
    const std::vector<std::string> pieces = Strings::Split(reply.Text, '|');
    // Exactly one value is expected: "success|42" gives "42", while "success|4|2" splits into
    // three and is logged as a format error.
    if (pieces.size() == 2)
        return std::string(Strings::Trim(pieces[1]));
    ReportFormat(operation, reply);
    return {};
}

/// The user id that a verification gives; empty when it failed.
std::string VerifiedId(const Reply& reply)
{
    if (!reply.Begins(Reply::Success)) {
        ReportUnlessRefused(reply);
        return {};
    }
    const std::vector<std::string> pieces = reply.Pieces();
    // A wrong number of pieces and a blank value both end up empty here, so one test below reports
    // either.
    const std::string id(pieces.size() == 2 ? Strings::Trim(pieces[1]) : "");
    if (id.empty())
        ReportFormat("RequestId", reply);
    return id;
}

}  // namespace

void CloudInterface::OnCreate()
{
    Framework::ClaimRootInstance(s_Instance, *this);
}

void CloudInterface::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void CloudInterface::Start()
{
    // Takes up a release that an earlier run stored but did not see confirmed.
    if (!UserIdToFree().empty())
        FreeUserId();
}

Coroutine CloudInterface::AskForValue(std::string url, HttpForm form, std::string_view operation,
                                      std::optional<std::string>& value)
{
    // Falls when this coroutine ends, before the awaiting one goes on, so a result handler may
    // start the next load at once.
    const RaisedFlag loading(m_IsLoading);
    const Reply reply = co_await ReplyTo(HttpRequest::Post(url, form));
    value = ValueOf(reply, operation);
    if (!value)
        Log::Guard([this] { ShowError(); });
}

// The user id

void CloudInterface::RequestId()
{
    if (m_IsLoading)
        Log::Error("you can't call RequestId while CloudInterface is busy");
    else if (const std::string userId = ActiveUserId(); !userId.empty())
        RequestIdResult.Raise(true, userId);
    else
        StartTask(AskForId());
}

Coroutine CloudInterface::AskForId()
{
    const std::string device = Device::Id(), model = Device::Model();
    const std::string market(ToString(Framework::AppSetting::Market));
    // The hash covers the device id followed by the model; the market is sent outside it.
    const HttpForm form = Signed({{"devid", device}, {"devmodel", model}, {"market", market}}, device + model);
    std::optional<std::string> received;
    co_await AskForValue(Secrets().RequestUserIdUrl(), form, "RequestId", received);

    const auto profile = ActiveProfile();
    // An empty value is stored without the check, which would refuse it with a warning.
    if (profile && received && (received->empty() || Account::AcceptUserId(*received, *profile->UserId))) {
        profile->UserId = *received;
        SaveGame::Instance()->Save();
    }
    // Reports what the profile holds now and not what was received, so a refused id never reaches
    // the listeners.
    const std::string userId = ActiveUserId();
    RequestIdResult.Raise(!userId.empty(), userId);
}

// The copy of the profile

void CloudInterface::LoadFromCloudById()
{
    if (m_IsLoading)
        Log::Error("you can't call LoadFromCloudById while CloudInterface is busy");
    else if (ActiveUserId().empty())
        Log::Error("Invalid userId: you have to get valid userId before calling LoadFromCloudById");
    else
        StartTask(Download(ActiveUserId()));
}

Coroutine CloudInterface::Download(std::string userId)
{
    const HttpForm form = Signed({{"userid", userId}}, userId);
    std::optional<std::string> content;
    co_await AskForValue(Secrets().LoadGameUrl(), form, "LoadFromCloudById", content);
    // SaveCloudById refuses to upload until this is set, so a local profile cannot overwrite a
    // cloud copy that was never fetched. The word for no profile counts as content, which lets a
    // new player's first upload through. A failed download clears it again.
    m_GameLoaded = content && !content->empty();
    LoadFromCloudByIdResult.Raise(content);
}

bool CloudInterface::LoadGame(const std::optional<std::string>& content)
{
    if (!content || content->empty()) {
        Log::Error("Invalid load data");
        if (content)
            Log::Info("content: {}", *content);
        return false;
    }

    std::string xml = *content;
    // The word for no profile may come unencrypted, so it must skip decryption, which would
    // otherwise fail on it.
    if (xml != NoProfile && !IO::SecurePrefs::TryDecrypt(*content, Secrets().SaveSecretKey(), xml))
        return false;
    // Also catches the word when it was encrypted. Having nothing to merge counts as success.
    if (xml == NoProfile)
        return true;

    try {
        // Read into a profile of its own, so text that fails to parse leaves the active one
        // untouched.
        const std::shared_ptr<IProfile> cloudProfile = SaveGame::Instance()->CreateProfile();
        IO::SaveUtil::LoadFromXmlContent(*cloudProfile, xml);
        Merge(cloudProfile);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

void CloudInterface::Merge(const std::shared_ptr<IProfile>& cloudProfile)
{
    const std::shared_ptr<IProfile> local = ActiveProfile();
    // The cloud must lead by more than the margin: with a margin of 10 and 100 played locally, 110
    // changes nothing and 111 merges. Ties therefore favour the local profile.
    const bool isAhead = local && cloudProfile->TotalPlayTime > local->TotalPlayTime + SaveGame::CloudLeadNeeded;
    if (!isAhead)
        return;

    SaveGame& saves = *SaveGame::Instance();
    // Judged once, before either branch, so that a refused id is logged a single time. An empty id
    // is skipped without a warning.
    const bool hasSoundId =
        !cloudProfile->UserId->empty() && Account::AcceptUserId(*cloudProfile->UserId, *local->UserId);
    if (ReplaceConflictedProfile(*local, *cloudProfile)) {
        // A refused id gives way to the local one before the profile becomes active, so it is not
        // saved.
        if (!cloudProfile->UserId->empty() && !hasSoundId)
            cloudProfile->UserId = local->UserId;
        saves.ReplaceActiveProfile(cloudProfile);
    } else if (hasSoundId) {
        // The local progress stays, and only the account id is taken from the cloud.
        local->UserId = cloudProfile->UserId;
    }
    saves.Save();
}

bool CloudInterface::ReplaceConflictedProfile(const IProfile&, const IProfile&)
{
    // True lets Merge put the cloud profile in place of the local one; false would keep the local
    // one.
    return true;
}

void CloudInterface::SaveCloudById(const IProfile& profile)
{
    // A call during an upload is dropped without a result, as the running upload raises its own.
    // The refusals below do raise one.
    if (m_GameLoaded && m_IsSaving)
        return;
    const std::string& userId = profile.UserId;
    if (!m_GameLoaded || userId.empty())
        return SaveCloudByIdResult.Raise(false);

    const std::string xml = IO::SaveUtil::SaveToXmlContent(profile);
    const std::string content = IO::SecurePrefs::Encrypt(xml, Secrets().SaveSecretKey());
    StartTask(Upload(Signed({{"userid", userId}, {"content", content}}, userId)));
}

Coroutine CloudInterface::Upload(HttpForm form)
{
    // Declared outside the block so that it outlives the flag: m_IsSaving is down when the result
    // is raised, and a handler may save again at once.
    Reply reply;
    {
        const RaisedFlag saving(m_IsSaving);
        reply = co_await ReplyTo(HttpRequest::Post(Secrets().SaveGameUrl(), form));
    }
    const bool success = reply.Is(Reply::Success);
    if (!success)
        reply.Report();
    SaveCloudByIdResult.Raise(success);
}

// The e-mail address

void CloudInterface::SendVerification(std::string_view email)
{
    if (m_IsVerifing)
        return;
    if (!Utility::IsEmailValid(email)) {
        Log::Error("invalid email");
        return OnSendVerificationResult(false);
    }
    const std::string language = Strings::ToLower(NameOf(Localization::SelectedLanguage()));
    StartTask(Register(Signed({{"email", std::string(email)}, {"lang", language}}, email)));
}

Coroutine CloudInterface::Register(HttpForm form)
{
    const RaisedFlag verifying(m_IsVerifing);
    const Reply reply = co_await ReplyTo(HttpRequest::Post(Secrets().RequestEmailUrl(), form));
    const bool success = reply.Begins(Reply::Success);
    if (!success)
        ReportUnlessRefused(reply);
    OnSendVerificationResult(success);
}

void CloudInterface::VerifyCode(std::string_view email, std::string_view code)
{
    // The flag is shared with SendVerification, so a code is not checked while a mail is being
    // requested, nor the other way round.
    if (m_IsVerifing)
        return;
    const auto refuse = [this](std::string_view what) {
        Log::Error("invalid {}", what);
        OnVerifyCodeResult(false);
    };
    const std::string userId = ActiveUserId();
    if (userId.empty())
        return refuse("userId");
    if (!Utility::IsEmailValid(email))
        return refuse("email");
    if (code.empty())
        return refuse("code");

    const HttpForm form{
        {"email", std::string(email)}, {"code", std::string(code)}, {"userid", userId}, {"devid", Device::Id()}};
    StartTask(Verify(Signed(form, fmt::format("{}{}{}", email, code, userId)), std::string(Strings::Trim(email))));
}

Coroutine CloudInterface::Verify(HttpForm form, std::string email)
{
    // Only an id that the verified one pushes out is released; that of a profile the player switched from is in use.
    std::string displacedId;
    {
        const RaisedFlag verifying(m_IsVerifing);
        const Reply reply = co_await ReplyTo(HttpRequest::Post(Secrets().VerifyEmailUrl(), form));
        const std::string userId = VerifiedId(reply);
        const std::shared_ptr<IProfile> profile = ActiveProfile();
        const bool success = profile && !userId.empty() && Account::AcceptUserId(userId, *profile->UserId);
        if (success) {
            // Noted before the assignment below overwrites it. If the profile holds "12" and "34"
            // is verified, "12" gets released; if the two are equal, or there was no id, nothing
            // is.
            if (*profile->UserId != userId)
                displacedId = *profile->UserId;
            profile->UserId = userId;
            profile->GoogleId = email;
            SaveGame::Instance()->Save();
        }
        OnVerifyCodeResult(success);
    }
    if (!displacedId.empty())
        Free(displacedId);
}

// Releasing an id

const std::string& CloudInterface::UserIdToFree()
{
    // The preference is read once per run; later calls use the value in memory, which
    // SetUserIdToFree keeps in step.
    if (!*s_UserIdToFree)
        *s_UserIdToFree = Prefs::GetString(UserIdToFreeKey);
    return **s_UserIdToFree;
}

void CloudInterface::SetUserIdToFree(std::string_view userId)
{
    if (userId == UserIdToFree())
        return;
    Prefs::SetString(UserIdToFreeKey, std::string(userId));
    *s_UserIdToFree = std::string(userId);
}

void CloudInterface::Free(std::string_view userId)
{
    // Stored before the request goes out, so that Start can try again in a later run if no
    // confirmation comes.
    SetUserIdToFree(userId);
    FreeUserId();
}

void CloudInterface::FreeUserId()
{
    // While another release runs, the id merely stays stored until a later call.
    if (!m_IsBusy)
        StartTask(Release(UserIdToFree()));
}

Coroutine CloudInterface::Release(std::string userId)
{
    const RaisedFlag busy(m_IsBusy);
    const HttpForm form = Signed({{"userid", userId}, {"devid", Device::Id()}}, userId);
    const Reply reply = co_await ReplyTo(HttpRequest::Post(Secrets().FreeUserIdUrl(), form));
    // A failure keeps the id stored for another try. Success clears it only if it is still the one
    // released: if Free stored "34" while "12" was under way, the answer for "12" must not wipe
    // "34".
    if (reply.Failed() || reply.Begins(Reply::Failure))
        reply.Report();
    else if (reply.Begins(Reply::Success) && UserIdToFree() == userId)
        SetUserIdToFree("");
}

}  // namespace Thalor::ServerControl
