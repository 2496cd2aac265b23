#pragma once

#include "framework/ai/Composite.h"

#include <memory>

namespace Thalor::Framework::AI {

/// Where random selectors get their draws.
class IRandomService {
public:
    virtual ~IRandomService() = default;
    virtual float Range(float min, float max) = 0;
};

/// Draws from the engine's generator.
class EngineRandomService : public IRandomService {
public:
    float Range(float min, float max) override;
};

/// Runs one child, drawn by weight, to its end.
class RandomSelector : public Composite {
public:
    /// Shared by every random selector; the engine's generator unless another service is set for the run.
    static IRandomService& RandomService();
    static void SetRandomService(std::unique_ptr<IRandomService> service);

    explicit RandomSelector(std::string name) : Composite(std::move(name)) {}

    CompositeType GetCompositeType() const override { return CompositeType::Random; }

    /// The child's weight enters the total now; set it first.
    void Add(Behavior* child, BehaviorParameterCollection parameters = {}) override;
    bool Remove(const Behavior* child) override;
    void RemoveAll() override;

protected:
    BehaviorResult Behave(BehaviorTreeStatus& status) override;

private:
    int DrawChild() const;

    float m_TotalWeight = 0;
};

}  // namespace Thalor::Framework::AI
