/*
 * Keeps a UTC clock as a stored moment plus the real time since, so the device's clock is not read
 * again after OnCreate. The retry timer starts each attempt through Update, and a coroutine asks
 * the servers one after another until one gives a usable time. FinishAttempt closes the attempt
 * and arms the timer again as long as the clock has never been synced. Once it is, Update disables
 * the component.
 */
#include "framework/core/time/UniversalTime.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "framework/core/Utility.h"
#include "framework/io/settings/SettingsManager.h"

namespace Thalor::Framework {
namespace {

constexpr float FirstAttemptDelay = 0.02f;

/// The value of the first attribute named exactly "time".
std::optional<int64_t> FindTimeAttribute(std::string_view text)
{
    constexpr std::string_view Opening = "time=\"";
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // In a text such as localtime="5" time="7" the first match follows a letter and is skipped, so
    // 7 is read.
    for (size_t at = text.find(Opening); at != text.npos; at = text.find(Opening, at + 1)) {
        if (at == 0 || !isWordCharacter(text[at - 1])) {
            const std::string_view rest = text.substr(at + Opening.size());
            return Strings::Parse<int64_t>(rest.substr(0, rest.find('"')));
        }
    }
    return std::nullopt;
}

std::optional<CalendarTime> ReadReply(const HttpRequest& request, double factor)
{
    if (request.Failed())
        return std::nullopt;
    try {
        // The factor gives milliseconds and the division seconds: with 0.001, a count of
        // 1700000000000000 becomes 1700000000 seconds.
        if (const std::optional<int64_t> count = FindTimeAttribute(Utility::GetText(request)))
            return CalendarTime::UnixEpoch().AddSeconds(double(*count) * factor / 1000);
    } catch (const std::exception&) {
        // Damaged gzip, or a time outside the calendar: this server has failed like any other.
    }
    return std::nullopt;
}

}  // namespace

CalendarTime UniversalTime::Now()
{
    if (!s_Instance)
        return Calendar::UtcNow();
    // A server may name the calendar's very last second, and the clock must not run off its end.
    static const CalendarTime lastMoment(9999, 12, 31, 23, 59, 59, 999);
    const TimeSpan sinceSync = TimeSpan::FromSeconds(Time::RealNow() - s_Instance->m_ElapsedSyncTime);
    return s_Instance->m_SyncTime + std::min(sinceSync, lastMoment - s_Instance->m_SyncTime);
}

void UniversalTime::Sync()
{
    if (m_IsBusy)
        return;
    SetEnabled(true);
    m_IsBusy = true;
    m_RetryTW.End();
    // The coroutine works on its own copy, so Servers may change while it waits. The empty
    // addresses in Servers stay empty, and the setting is read afresh at the next attempt.
    std::vector<ServerInfo> servers = Servers;
    for (ServerInfo& server : servers) {
        if (server.Url.empty())
            server.Url = Plugins::SettingsManager::Instance().GetString("TimeServerUrl", "");
    }
    StartTask(AskServers(std::move(servers)));
}

void UniversalTime::Sync(CalendarTime syncTime)
{
    SetTime(syncTime);
    m_IsSynced = true;
}

void UniversalTime::OnCreate()
{
    const bool isRoot = !GetObject().Parent();
    if (s_Instance) {
        // A second instance on a child object stays, but its retry timer is not begun here, so its
        // Update starts no attempt.
        if (isRoot)
            GetObject().Destroy();
        return;
    }
    s_Instance = this;
    SetTime(Calendar::UtcNow());
    if (isRoot)
        GetObject().KeepAcrossLoads();
    m_RetryTW.Begin(FirstAttemptDelay);
    SetEnabled(true);
}

void UniversalTime::Update()
{
    if (m_IsSynced) {
        m_RetryTW.End();
        SetEnabled(false);
    } else if (m_RetryTW.IsEnabledAndOver()) {
        Sync();
    }
}

// Disabling the component alone, as Update does once synced, leaves a running attempt untouched.
// After a deactivation the attempt counts as failed, which frees the busy flag and arms a retry.
void UniversalTime::OnDisable()
{
    // Deactivating the object has ended the task.
    if (m_IsBusy && !GetObject().IsActiveInHierarchy())
        FinishAttempt(false);
}

void UniversalTime::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

Coroutine UniversalTime::AskServers(std::vector<ServerInfo> servers)
{
    for (const ServerInfo& server : servers) {
        const HttpRequest request = HttpRequest::Get(server.Url);
        co_await request;
        if (const std::optional<CalendarTime> time = ReadReply(request, server.Factor)) {
            // This must precede FinishAttempt, which would otherwise see an unsynced clock and arm
            // another retry.
            Sync(*time);
            FinishAttempt(true);
            co_return;
        }
    }
    FinishAttempt(false);
}

void UniversalTime::SetTime(CalendarTime time)
{
    m_SyncTime = time;
    m_ElapsedSyncTime = Time::RealNow();
}

void UniversalTime::FinishAttempt(bool succeeded)
{
    m_IsBusy = false;
    m_IsFailed = !succeeded;
    // When a later attempt fails, the clock simply runs on from its earlier sync.
    if (!m_IsSynced) {
        m_RetryTW.Begin(RetryInterval);
        SetEnabled(true);
    }
}

}  // namespace Thalor::Framework
