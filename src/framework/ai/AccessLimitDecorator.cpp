/*
 * Takes the key when a pass first reaches the child and keeps it while the child answers Running,
 * so a run over many passes counts as one holder.
 */
#include "framework/ai/AccessLimitDecorator.h"

#include "framework/ai/AccessKey.h"

#include <stdexcept>
#include <utility>

namespace Thalor::Framework::AI {

AccessLimitDecorator::AccessLimitDecorator(std::string name, ConditionHandler handler,
                                           std::shared_ptr<AccessKey> accessKey)
    : Decorator(std::move(name), std::move(handler)), m_AccessKey(std::move(accessKey))
{
    if (!m_AccessKey)
        throw std::invalid_argument("Accesskey is null.");
}

AccessLimitDecorator::~AccessLimitDecorator()
{
    Release();
}

BehaviorResult AccessLimitDecorator::TraceChild(BehaviorTreeStatus& status)
{
    // A second Lock during the same run would take another place on a counting key, while Release
    // gives back one.
    m_Lock = m_Lock || m_AccessKey->Lock();
    if (!m_Lock)
        return BehaviorResult::Failure;

    try {
        const BehaviorResult result = Decorator::TraceChild(status);
        if (result != BehaviorResult::Running)
            Release();
        return result;
    } catch (...) {
        Release();
        throw;
    }
}

void AccessLimitDecorator::ResetBehavior(BehaviorTreeStatus& status)
{
    // Checked before the base call, because a reset may turn the Running result that IsLeftBehind
    // reads into Failure.
    if (IsLeftBehind(status))
        Release();
    Decorator::ResetBehavior(status);
}

void AccessLimitDecorator::Release()
{
    if (std::exchange(m_Lock, false))
        m_AccessKey->Unlock();
}

}  // namespace Thalor::Framework::AI
