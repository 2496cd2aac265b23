/*
 * Fetches an address at intervals and records whether a usable reply came back. Update ends the
 * watch before it starts Probe, and Probe begins the watch again only when it has finished, so a
 * slow request delays the next one instead of overlapping it.
 */
#include "framework/modules/InternetChecker.h"

#include "engine/net/Http.h"
#include "framework/io/settings/SettingsManager.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr float FirstProbeDelay = 0.1f;

}  // namespace

void InternetChecker::Start()
{
    if (Url.empty())
        Url = Plugins::SettingsManager::Instance().GetString("InternetCheckUrl", "");
    m_IntervalTW.Begin(FirstProbeDelay);
}

void InternetChecker::Update()
{
    if (!m_IntervalTW.IsEnabledAndOver())
        return;
    m_IntervalTW.End();
    StartTask(Probe());
}

/// Switching the object off ends a probe, which must not leave the checker waiting for it for ever.
void InternetChecker::OnDisable()
{
    if (!std::exchange(m_IsProbing, false))
        return;
    StopAllTasks();
    m_IntervalTW.Begin(FirstProbeDelay);
}

Coroutine InternetChecker::Probe()
{
    m_IsProbing = true;
    const HttpRequest request = HttpRequest::Get(Url);
    co_await request;
    // Cleared before SetEnabled(false) below can lead to OnDisable, which would otherwise take the
    // probe for a running one and begin the watch again.
    m_IsProbing = false;

    m_IsConnected = !request.Failed() && !request.Body().empty();
    m_FailCount = m_IsConnected ? 0 : m_FailCount + 1;
    if (m_IsConnected && CheckUntilConnect)
        SetEnabled(false);
    else
        m_IntervalTW.Begin(CheckInterval);
}

}  // namespace Thalor::Framework::Modules
