#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Modules {

/// Finds out whether the internet can be reached, by fetching one address again and again. Failures are not logged.
class InternetChecker : public Component {
public:
    std::string Url;                 ///< When empty, the deployment's "InternetCheckUrl".
    float CheckInterval = 5;         ///< Seconds of game time from the end of one probe to the next.
    bool CheckUntilConnect = false;  ///< Stops for good after the first success.

    /// Whether the last probe got a reply with a body.
    bool IsConnected() const { return m_IsConnected; }
    /// Failed probes since the last success.
    int FailCount() const { return m_FailCount; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Coroutine Probe();

    TimeWatch m_IntervalTW;
    int m_FailCount = 0;
    bool m_IsConnected = false;
    bool m_IsProbing = false;
};

}  // namespace Thalor::Framework::Modules
