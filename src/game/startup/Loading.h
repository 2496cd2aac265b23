#pragma once

#include "framework/core/scenes/Loading.h"

namespace Thalor::Engine {
class UiImage;
class UiText;
}  // namespace Thalor::Engine

namespace Thalor::Game {

/// The game's loading screen: a bar and a percentage.
class Loading : public Framework::Loading {
public:
    Ref<UiImage> ImageFill;
    Ref<UiText> Text;
    Ref<SceneObject> TestUI;  ///< Developers' controls, which a player never sees.

protected:
    void OnCreate() override;
    void OnProgressChanged() override;
};

}  // namespace Thalor::Game
