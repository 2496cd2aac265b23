#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <chrono>
#include <optional>

namespace Thalor {

/// Notes the longest time by the wall clock from one frame's Updates to the next's, across scene loads, so that a test
/// sees a frame that waits for the disk. Only frames may run while it watches: a test that sleeps between them is
/// measured too.
class FrameWatch : public Component {
public:
    using WallTime = std::chrono::duration<double>;

    /// The longest frame that a test allows: far above a frame's length, far below a stalled disk's sync, so that a
    /// loaded machine does not fail it and a frame that waits for such a sync does.
    static constexpr WallTime Budget{1.0};

    WallTime Longest{};

    void Reset()
    {
        Longest = {};
        m_Last.reset();
    }

protected:
    void OnCreate() override { GetObject().KeepAcrossLoads(); }
    void Update() override
    {
        const auto now = std::chrono::steady_clock::now();
        if (m_Last)
            Longest = std::max(Longest, WallTime(now - *m_Last));
        m_Last = now;
    }

private:
    std::optional<std::chrono::steady_clock::time_point> m_Last;
};

}  // namespace Thalor
