/*
 * Rations runs by a count of holders or by a pause after each release; neither Lock waits, and a
 * grant must be matched by one Unlock.
 */
#include "framework/ai/AccessKey.h"

#include <algorithm>
#include <stdexcept>

namespace Thalor::Framework::AI {

namespace {

constexpr float MinTimeInterval = 0.1f;

}

AccessKey::AccessKey(std::string accessKey) : m_Key(std::move(accessKey))
{
    if (m_Key.empty())
        throw std::invalid_argument("you must provide valid key");
}

CounterLimitAccessKey::CounterLimitAccessKey(std::string accessKey, int maxAccessCount)
    : AccessKey(std::move(accessKey)), MaxAccessCount(std::max(maxAccessCount, 1))
{}

bool CounterLimitAccessKey::Lock()
{
    if (m_CurrentAccess >= MaxAccessCount)
        return false;
    ++m_CurrentAccess;
    return true;
}

void CounterLimitAccessKey::Unlock()
{
    // An Unlock too many leaves the count at 0 and so cannot raise the number of holders admitted
    // later.
    m_CurrentAccess = std::max(m_CurrentAccess - 1, 0);
}

TimeLimitAccessKey::TimeLimitAccessKey(std::string accessKey, float timeInterval)
    : AccessKey(std::move(accessKey)), TimeInterval(std::max(timeInterval, MinTimeInterval))
{
    m_TimeTW.Begin(TimeInterval);
}

bool TimeLimitAccessKey::Lock()
{
    if (m_Lock || m_TimeTW.IsEnabledButNotOver())
        return false;
    m_TimeTW.End();
    m_Lock = true;
    return true;
}

void TimeLimitAccessKey::Unlock()
{
    // The pause counts from the release, not the grant: with an interval of 2, a key taken at 10
    // and given back at 13 opens again at 15.
    m_TimeTW.Begin(TimeInterval);
    m_Lock = false;
}

}  // namespace Thalor::Framework::AI
