#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Game {

class Player;

/// Fills the image of its object by some figure of the main player, from the first frame that shows it. It is empty
/// until there is one.
class FillHud : public Component {
protected:
    void OnCreate() override { m_Image = GetObject().Require<UiImage>(); }
    void OnEnable() override { Fill(); }
    void Update() override { Fill(); }

    /// 0..1.
    virtual float Share(const Player& player) const = 0;

private:
    void Fill();

    Ref<UiImage> m_Image;
};

/// A bar that is full at the strength of the armour that the battle began with.
class VitalFillHud : public FillHud {
protected:
    void OnCreate() override;

    float m_Maximum = 1;
};

class HealthFillHud : public VitalFillHud {
protected:
    float Share(const Player& player) const override;
};

class ArmorFillHud : public VitalFillHud {
protected:
    float Share(const Player& player) const override;
};

class WpHotFillHud : public FillHud {
protected:
    float Share(const Player& player) const override;
};

/// What is left of the cooler's time.
class WpFreezeFillHud : public FillHud {
protected:
    float Share(const Player& player) const override;
};

}  // namespace Thalor::Game
