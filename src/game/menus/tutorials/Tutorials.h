#pragma once

#include "engine/canvas/UiText.h"
#include "framework/ui/RectMask.h"

namespace Thalor::Game {

/// One tip of the panel.
struct TutorialData {
    std::string Key;                         ///< Of its text.
    Ref<RectTransform> Target;               ///< Optional: what the rest of the screen is darkened round.
    std::vector<Ref<SceneObject>> MoreInfo;  ///< Shown with the tip.
};

/// A panel that shows one tip each time it starts, the next one each time, round and round across runs.
class Tutorials : public Component {
public:
    Ref<Framework::UI::RectMask> Mask;  ///< Optional without targets.
    Ref<UiText> Text;
    std::vector<TutorialData> Data;

    void Next();

protected:
    void Start() override { Next(); }
};

}  // namespace Thalor::Game
