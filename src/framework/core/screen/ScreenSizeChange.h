#pragma once

#include "engine/platform/Screen.h"

namespace Thalor::Framework {

/// Held by value and polled, to react once to each change of the screen's size.
class ScreenSizeChange {
public:
    /// True once for each change, and at the first call.
    bool IsChanged()
    {
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        return std::exchange(m_Size, size) != size;
    }

    /// As of the last change that was reported.
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

private:
    glm::ivec2 m_Size{0};
};

}  // namespace Thalor::Framework
