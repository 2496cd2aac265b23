#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Modules {
class ShowFPS;
}

namespace Thalor::Game {

/// Watches the frame rate of the first run's menu for a few seconds, and offers the graphics settings that suit it.
/// Until it has asked, it holds the screen for its question: the menu's lessons wait for it.
class InitialGraphicPerformance : public Component {
public:
    /// The settings for a range of frame rates, both ends included.
    struct Quality {
        std::string Name;
        int32_t MinFps = 10;
        int32_t MaxFps = 30;
        int32_t QualityLevel = 1;
        float Screen = 0.75f;  ///< A share of the screen's resolution.
        bool DynamicShadow = false;
        bool Bloom = false;

        bool IsDifferentWithSettings() const;
        /// Saves them too.
        void Apply() const;
    };

    Ref<Framework::Modules::ShowFPS> FPS;
    float AnalizeTime = 5;  ///< Seconds.
    std::vector<Quality> Qualities;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Measure();
    void Propose() const;

    Framework::TimeWatch m_DelayStartTW;
    Framework::TimeWatch m_CheckTW;
    int32_t m_TotalFPS = 0;
    int32_t m_FrameCount = 0;
    bool m_AnalizeFinished = false;
};

}  // namespace Thalor::Game
