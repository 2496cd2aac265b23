#pragma once

#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Triggers {

/// Base of the volumes that react to what enters the trigger collider on their object. A disabled one reacts to
/// nothing.
class Trigger : public StaticBehaviour {
public:
    /// Only objects with one of these tags count. With none, every object does and no use is ever spent.
    std::vector<std::string> Tags{"Player"};
    int TriggerCount = 1;   ///< Uses left. With none it hears only of stays.
    bool Unlimite = false;  ///< Entries spend no uses.

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

protected:
    Trigger() = default;

    void OnCreate() override;

    /// Returns whether the entry spends a use.
    virtual bool OnEnter(Collider& /*other*/) { return false; }
    virtual void OnExit(Collider& /*other*/) {}
    /// Once in each physics step.
    virtual void OnStay(Collider& /*other*/) {}

private:
    bool ReactsTo(const Collider& other) const;
};

}  // namespace Thalor::Framework::Triggers
