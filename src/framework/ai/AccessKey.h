#pragma once

#include "framework/core/time/TimeWatch.h"

#include <cstdint>
#include <string>

namespace Thalor::Framework::AI {

enum class AccessKeyType : std::int32_t { CounterLimit = 0, TimeLimit = 1 };

/// Shared by access-limit decorators, in one tree or many, to ration how their children run.
class AccessKey {
public:
    virtual ~AccessKey() = default;

    const std::string& Key() const { return m_Key; }

    virtual AccessKeyType Type() const = 0;
    /// True when access is granted; the holder then owes an Unlock.
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;

protected:
    explicit AccessKey(std::string accessKey);

private:
    std::string m_Key;
};

/// Admits a fixed number of holders at a time.
class CounterLimitAccessKey : public AccessKey {
public:
    int MaxAccessCount;

    /// Admits at least one.
    CounterLimitAccessKey(std::string accessKey, int maxAccessCount);

    AccessKeyType Type() const override { return AccessKeyType::CounterLimit; }
    bool Lock() override;
    void Unlock() override;

private:
    int m_CurrentAccess = 0;
};

/// Admits one holder at a time, and nobody for a while after it is made and after each release.
class TimeLimitAccessKey : public AccessKey {
public:
    float TimeInterval;  ///< Seconds of game time.

    /// Waits at least 0.1 s.
    TimeLimitAccessKey(std::string accessKey, float timeInterval);

    AccessKeyType Type() const override { return AccessKeyType::TimeLimit; }
    bool Lock() override;
    void Unlock() override;

private:
    bool m_Lock = false;
    TimeWatch m_TimeTW;
};

}  // namespace Thalor::Framework::AI
