/*
 * Fixes each wait's end time when it is constructed, on its own clock.
 */
#include "engine/tasks/Coroutine.h"

#include "engine/core/Time.h"

namespace Thalor::Engine {

WaitSeconds::WaitSeconds(double seconds) : m_End(Time::Now() + seconds) {}

bool WaitSeconds::IsOver() const
{
    // Reaching the end exactly counts as over.
    return Time::Now() >= m_End;
}

WaitRealSeconds::WaitRealSeconds(double seconds) : m_End(Time::RealNow() + seconds) {}

bool WaitRealSeconds::IsOver() const
{
    return Time::RealNow() >= m_End;
}

}  // namespace Thalor::Engine
