/*
 * Gives the screen's width and height, and a rectangle from 0, 0 covering both.
 */
#pragma once

#include "engine/platform/Screen.h"

namespace Thalor::Framework::GameScreen {

// In pixels.

using Screen::Height;
using Screen::Width;

inline Rect ScreenRect()
{
    return {0, 0, float(Width()), float(Height())};
}

}  // namespace Thalor::Framework::GameScreen
