#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework {
struct Reply;
}

namespace Thalor::ServerControl {

/// Asks the account service at the start of a run whether a gift waits for the player, and keeps the answer.
class GiftChecker : public Component {
public:
    int GiftId = 0;                         ///< The gifted item.
    std::optional<std::vector<int>> Gifts;  ///< The amounts; none while no gift is known.

    static Ref<GiftChecker> Instance() { return s_Instance; }

    /// Does nothing while a request runs, without a user id, or without an address.
    void Check();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Start() override { Check(); }

private:
    Coroutine Ask(std::string userId);
    void Read(const Framework::Reply& reply);

    static inline Ref<GiftChecker> s_Instance;
    bool m_IsChecking = false;
};

}  // namespace Thalor::ServerControl
