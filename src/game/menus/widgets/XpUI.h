#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class UiText;
}
namespace Thalor::Framework::UI {
class ImageFillLinearValue;
}

namespace Thalor::Game {

class HeartPoundingTransform;

/// The player's level and the way to the next. The label pulses at a new level.
class XpUI : public Component {
public:
    Ref<UiText> Lable;  ///< Its object has a HeartPoundingTransform.
    Ref<Framework::UI::ImageFillLinearValue> Fill;

    /// Brings both up to date.
    void Valid();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    int64_t m_PreLevel = 0;
    Ref<HeartPoundingTransform> m_HeartPounding;
};

}  // namespace Thalor::Game
