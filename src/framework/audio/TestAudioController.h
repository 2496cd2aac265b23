#pragma once

#include "framework/audio/AudioController.h"
#include "framework/gui/Frame.h"

namespace Thalor::Framework::GUI {
class Label;
class StackPanel;
}  // namespace Thalor::Framework::GUI

namespace Thalor::Framework::Audio {

/// A developer's screen for the music of its object: it shows the audio clock and where the current and the next
/// state stand, and has a button for each trigger of the object's AudioController, which sets it. A button is enabled
/// while its trigger is inactive. The screen fills the window; it is meant for a test scene, not for the game's own.
class TestAudioController : public Component {
public:
    /// Empty while the object has no controller.
    const AudioController* Controller() const { return m_Controller.Get(); }
    const GUI::Frame& GetFrame() const { return m_Frame; }
    /// The trigger buttons, one for each named trigger, in the controller's order.
    const GUI::StackPanel* Buttons() const { return m_PnlButtons.get(); }
    /// The audio clock.
    const GUI::Label* DspLabel() const { return m_LabelDsp.get(); }
    /// Position, segment and schedule of each state; empty without one.
    const GUI::Label* CurrentStateInfo() const { return m_LabelCurrentStateInfo.get(); }
    const GUI::Label* NextStateInfo() const { return m_LabelNextStateInfo.get(); }

    void OnGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    void AddTriggerButton(const std::string& trigger);
    static std::string DescribeState(const AudioState* state);

    Ref<AudioController> m_Controller;
    GUI::Frame m_Frame{"Frame"};
    std::shared_ptr<GUI::StackPanel> m_PnlButtons;
    std::shared_ptr<GUI::Label> m_LabelDsp;
    std::shared_ptr<GUI::Label> m_LabelCurrentState;
    std::shared_ptr<GUI::Label> m_LabelNextState;
    std::shared_ptr<GUI::Label> m_LabelCurrentStateInfo;
    std::shared_ptr<GUI::Label> m_LabelNextStateInfo;
};

}  // namespace Thalor::Framework::Audio
