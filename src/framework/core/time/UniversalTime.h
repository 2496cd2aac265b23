#pragma once

#include "engine/core/Calendar.h"
#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

/// The clock for everything that the player must not move by setting the device's clock. It runs on the device's time
/// until a time service answers, and keeps asking until one does. Failures are silent.
class UniversalTime : public Component {
public:
    /// A service that answers a GET with a text that holds `time="N"`, N counting from 1970.
    struct ServerInfo {
        std::string Name = "Nist";
        std::string Url;        ///< When empty, the deployment's "TimeServerUrl".
        double Factor = 0.001;  ///< Turns N into milliseconds.
    };

    float RetryInterval = 2;             ///< Seconds of game time after a failed attempt.
    std::vector<ServerInfo> Servers{1};  ///< Asked in order.

    static Ref<UniversalTime> Instance() { return s_Instance; }
    /// In UTC: the time of the last sync plus the real time since. The device's time while there is no instance.
    static CalendarTime Now();

    /// Starts an attempt, unless one is running.
    void Sync();
    /// Declares the clock synced to this UTC time.
    void Sync(CalendarTime syncTime);

    bool IsSynced() const { return m_IsSynced; }
    bool IsBusy() const { return m_IsBusy; }
    /// Whether the last attempt found no usable answer.
    bool IsFailed() const { return m_IsFailed; }
    CalendarTime SyncTime() const { return m_SyncTime; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Coroutine AskServers(std::vector<ServerInfo> servers);
    void SetTime(CalendarTime time);
    void FinishAttempt(bool succeeded);

    static inline Ref<UniversalTime> s_Instance;
    TimeWatch m_RetryTW;
    CalendarTime m_SyncTime;
    double m_ElapsedSyncTime = 0;  ///< The real time at which the clock read m_SyncTime.
    bool m_IsSynced = false;
    bool m_IsBusy = false;
    bool m_IsFailed = false;
};

}  // namespace Thalor::Framework
