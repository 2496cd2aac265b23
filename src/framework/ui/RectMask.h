#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Framework::UI {

/// Darkens and blocks the whole screen but for one rectangle. Its own element must fill the screen.
/// Rectangles are in screen pixels from the bottom left.
class RectMask : public Component {
public:
    // Read when it is first enabled.
    std::shared_ptr<Sprite> RectArea;  ///< Drawn over the hole.
    std::shared_ptr<Sprite> MaskArea;
    Color RectColor = Color::White;
    Color MaskColor{0, 0, 0, 0.5f};
    ImageType RectType = ImageType::Simple;

    /// Puts the hole on the element, and again whenever the screen's size changes. Null is a warning, and unmasks.
    void Mask(const Ref<RectTransform>& element);
    void Mask(const Rect& screenRect);
    /// For a rectangle that is counted from the top left.
    void MaskInvertY(const Rect& screenRect);
    void Unmask();

    const Rect& MaskedRect() const { return m_MaskedRect; }

protected:
    void OnEnable() override { CreatePieces(); }
    void Update() override;

private:
    void CreatePieces();
    UiImage& AddPiece(std::string name);

    Ref<UiImage> m_Hole;
    Ref<UiImage> m_Top;     ///< The band from y = 0 up to the hole.
    Ref<UiImage> m_Bottom;  ///< The band above the hole.
    Ref<UiImage> m_Left;
    Ref<UiImage> m_Right;
    Ref<RectTransform> m_MaskedElement;
    Rect m_MaskedRect;
    ScreenSizeChange m_ScreenSizeChange;
};

}  // namespace Thalor::Framework::UI
