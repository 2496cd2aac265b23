#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Gradient.h"
#include "framework/core/math/LinearSmoothing.h"

namespace Thalor::Framework::UI {

/// Makes the fill of its object's image glide to a value.
class ImageFillLinearValue : public Component {
public:
    float Speed = 1;  ///< Per second of game time.

    /// Where it is going.
    float Value() const { return m_Value.Target; }
    void SetValue(float value) { m_Value.Target = value; }
    /// Jumps there.
    void Reset(float value);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void ShowValue();

    Ref<UiImage> m_Image;
    LinearSmoothing m_Value;
};

/// Colours the image of its object by how full it is.
class ImageFillGradiant : public Component {
public:
    Engine::Gradient Gradient;

protected:
    void OnCreate() override { m_Image = GetObject().Get<UiImage>(); }
    void Update() override;

private:
    float m_Fill = -1;
    Ref<UiImage> m_Image;
};

/// Prints an image's fill in the text of its object.
class ImageFillText : public Component {
public:
    Ref<UiImage> Image;
    float Multiplier = 100;
    std::string Format = "{0}";
    bool CastInteger = true;  ///< Cuts the fraction off first.

    virtual std::string GetText() const;

protected:
    void OnCreate() override { m_Text = GetObject().Get<UiText>(); }
    void Update() override;

private:
    float m_Value = std::numeric_limits<float>::lowest();
    Ref<UiText> m_Text;
};

}  // namespace Thalor::Framework::UI
