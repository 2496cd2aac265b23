#pragma once

#include "engine/platform/Screen.h"

namespace Thalor::Framework {

/// Held by value and polled, to react once to each change of the screen's size.
class ScreenSizeChange {
public:
    /// True once for each change, and at the first call.
    bool IsChanged()
    {
        const int width = Screen::Width();
        const int height = Screen::Height();
        if (width == m_Width && height == m_Height)
            return false;
        m_Width = width;
        m_Height = height;
        return true;
    }

    /// As of the last change that was reported.
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace Thalor::Framework
