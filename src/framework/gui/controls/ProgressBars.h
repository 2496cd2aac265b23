#pragma once

#include "framework/gui/controls/Image.h"
#include "framework/gui/panels/Layouts.h"

namespace Thalor::Framework::GUI {

/// A box with a picture stretched over a share of its width.
class ProgressBar : public CanvasPanel {
public:
    Thickness FillMargin;

    Event<BaseControl&> ValueChanged;

    ProgressBar();

    /// 0..1.
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValue(float min, float max, float value) { SetValue((value - min) / (max - min)); }

    std::shared_ptr<GuiStyle>& BackgroundStyle() { return m_Background->Style; }
    std::shared_ptr<Texture>& FillImage() { return m_Fill->Texture; }
    Color& FillTintColor() { return m_Fill->TintColor; }

protected:
    virtual void OnValueChanged();
    void UpdateLayout() override;

private:
    std::shared_ptr<Box> m_Background = std::make_shared<Box>();
    std::shared_ptr<Image> m_Fill = std::make_shared<Image>();
    float m_Value = 0;
};

/// A bar cut from one texture: its two caps keep their size and its middle stretches. It fills from the left or the
/// top. A null texture or too small a cap throws std::invalid_argument.
class RoundSidedProgressBar : public CanvasPanel {
public:
    GUI::Orientation Orientation;

    Event<BaseControl&> ValueChanged;

    RoundSidedProgressBar(std::shared_ptr<Texture> texture, GUI::Orientation orientation, float roundSize);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Start->Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The length of a cap in pixels, both of the texture and of the screen.
    float RoundSize() const { return m_RoundSize; }
    void SetRoundSize(float size);

    /// 0..1. Every write is announced, also one of the same value.
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValue(float min, float max, float value) { SetValue((value - min) / (max - min)); }

protected:
    virtual void OnValueChanged();
    void OnRenderAreaChanged() override;

private:
    void UpdateCoordinates();
    /// `source` is 0..1 of the texture, in the direction in which the bar fills.
    void SetSource(ImageWithTexCoords& part, Extent source) const;
    /// `place` is along the bar, in its own coordinates.
    void SetPlace(ImageWithTexCoords& part, Extent place) const;

    std::shared_ptr<ImageWithTexCoords> m_Start = std::make_shared<ImageWithTexCoords>();
    std::shared_ptr<ImageWithTexCoords> m_Middle = std::make_shared<ImageWithTexCoords>();
    std::shared_ptr<ImageWithTexCoords> m_End = std::make_shared<ImageWithTexCoords>();
    float m_RoundSize;
    float m_Value = 0;
};

}  // namespace Thalor::Framework::GUI
