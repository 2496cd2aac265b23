#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Game {

/// Shows the image of its object while the middle of the screen is where the gun points, and the sights are down.
class Crosshair : public Component {
protected:
    void Start() override { m_Image = GetObject().Require<UiImage>(); }
    void Update() override;

private:
    Ref<UiImage> m_Image;
};

}  // namespace Thalor::Game
