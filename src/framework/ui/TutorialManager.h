#pragma once

#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::UI {

/// Shows those of the tutorials below it that are due and unseen, one after another. The game keeps the seen marks.
/// When all have been seen, it deactivates its object.
class TutorialManager : public Component {
public:
    bool ShowOnStart = true;

    /// Call it when a tutorial may have become due. Does nothing while earlier ones are still being shown.
    void ShowIfAvailable();

    /// Called as a tutorial starts.
    virtual void SetAsViewed(int id) = 0;
    virtual bool IsViewed(int id) = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    std::vector<Ref<Tutorial>> FindAvailable();
    Coroutine ShowAvailable();

    std::vector<Ref<Tutorial>> m_Tutorials;
    bool m_IsChecking = false;
    bool m_AllSeen = false;
};

}  // namespace Thalor::Framework::UI
