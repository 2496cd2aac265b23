#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Game {

/// Makes the image of its object show through as the player's health runs out.
class EndLifeDamage : public Component {
public:
    float Percent = 0.4f;  ///< The share of health below which it begins to show.

protected:
    void Start() override { m_Image = GetObject().Require<UiImage>(); }
    void Update() override;

private:
    Ref<UiImage> m_Image;
};

}  // namespace Thalor::Game
