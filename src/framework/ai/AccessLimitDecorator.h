#pragma once

#include "framework/ai/Decorator.h"

#include <memory>

namespace Thalor::Framework::AI {

class AccessKey;

/// Runs its child only while it holds a key. The key goes back when the child ends or is abandoned.
class AccessLimitDecorator : public Decorator {
public:
    AccessLimitDecorator(std::string name, ConditionHandler handler, std::shared_ptr<AccessKey> accessKey);
    ~AccessLimitDecorator() override;

    AccessKey& GetAccessKey() const { return *m_AccessKey; }

    DecoratorType GetDecoratorType() const override { return DecoratorType::AccessLimit; }
    void ResetBehavior(BehaviorTreeStatus& status) override;

protected:
    BehaviorResult TraceChild(BehaviorTreeStatus& status) override;

private:
    void Release();

    bool m_Lock = false;  ///< This decorator holds the key.
    std::shared_ptr<AccessKey> m_AccessKey;
};

}  // namespace Thalor::Framework::AI
