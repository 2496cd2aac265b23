#pragma once

#include "engine/canvas/TextAnchor.h"
#include "engine/core/Color.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Audio {

/// Shows the lines that an AudioSubtitle hands it.
class SubtitleRenderer : public DynamicBehaviour {
public:
    Color FontColor = Color::White;
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    TextAlignment Alignment = TextAlignment::Center;

    /// `duration` is in seconds of game time.
    virtual void ShowTitle(std::string_view text, float duration, Color color, Engine::FontStyle style,
                           TextAlignment alignment) = 0;
    /// In the renderer's own style.
    void ShowTitle(std::string_view text, float duration)
    {
        ShowTitle(text, duration, FontColor, FontStyle, Alignment);
    }
};

}  // namespace Thalor::Framework::Audio
