/*
 * Keeps two images in opposition: showing one hides the other, and the state is read from On
 * alone.
 */
#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Game {

/// Shows one of two pictures.
class Star : public Component {
public:
    Ref<UiImage> On;
    Ref<UiImage> Off;

    bool IsOn() const { return On->GetObject().IsActive(); }
    void SetIsOn(bool isOn)
    {
        On->GetObject().SetActive(isOn);
        Off->GetObject().SetActive(!isOn);
    }
};

}  // namespace Thalor::Game
