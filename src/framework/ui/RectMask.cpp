/*
 * Five images are laid over the screen: four bands around a hole, and one over the hole itself.
 * Masking an element turns it into a screen rectangle, which goes down the same path as a
 * rectangle given directly. It also enables the component, whose update lays the pieces again when
 * the screen's size has changed.
 */
#include "framework/ui/RectMask.h"

#include "engine/canvas/Canvas.h"

namespace Thalor::Framework::UI {
namespace {

/// A piece that would be empty is deactivated.
void Cover(const UiImage& piece, const Rect& screenRect)
{
    // Anchors are fractions of the screen: on a width of 1000, a piece from x = 200 to 500 gets
    // 0.2 and 0.5.
    const Vector2 min = screenRect.Min() / Screen::Size();
    const Vector2 max = screenRect.Max() / Screen::Size();
    piece.GetRect().SetAnchors(min, max);
    piece.GetObject().SetActive(min.x < max.x && min.y < max.y);
}

}  // namespace

void RectMask::Mask(const Ref<RectTransform>& element)
{
    if (!element) {
        Log::Warning("Invalid element to mask");
        return Unmask();
    }
    m_MaskedElement = element;
    // Must come before the rectangle is read, so that it is measured on updated canvases.
    Canvas::ForceUpdateAll();
    Mask(element->ScreenRect());
    SetEnabled(true);
}

void RectMask::Mask(const Rect& screenRect)
{
    CreatePieces();
    m_MaskedRect = screenRect;
    const Rect& hole = m_MaskedRect;
    const Vector2 screen = Screen::Size();
    Cover(*m_Hole, hole);
    // On an 800 x 600 screen with a hole at (100, 200) of 300 x 150, the bands are 200 high below,
    // 250 high above, 100 wide at the left and 400 wide at the right. The side bands are only as
    // high as the hole, so no two bands overlap and darken twice.
    Cover(*m_Top, {0, 0, screen.x, hole.Y});
    Cover(*m_Bottom, {0, hole.YMax(), screen.x, screen.y - hole.YMax()});
    Cover(*m_Left, {0, hole.Y, hole.X, hole.Height});
    Cover(*m_Right, {hole.XMax(), hole.Y, screen.x - hole.XMax(), hole.Height});
}

void RectMask::MaskInvertY(const Rect& screenRect)
{
    Mask(Screen::FlipY(screenRect));
}

void RectMask::Unmask()
{
    m_MaskedElement = nullptr;
    for (const Ref<UiImage>& piece : {m_Hole, m_Top, m_Bottom, m_Left, m_Right})
        if (piece)
            piece->GetObject().SetActive(false);
}

void RectMask::Update()
{
    if (!m_MaskedElement)
        SetEnabled(false);
    else if (m_ScreenSizeChange.IsChanged())
        Mask(m_MaskedElement);
}

void RectMask::CreatePieces()
{
    // The hole is made last and stands for all five pieces. Both OnEnable and Mask come here, and
    // whichever is first creates them.
    if (m_Hole)
        return;
    m_Top = AddPiece("Top");
    m_Bottom = AddPiece("Bottom");
    m_Left = AddPiece("Left");
    m_Right = AddPiece("Right");
    m_Hole = AddPiece("Hole");
    m_Hole->Sprite = RectArea;
    m_Hole->Color = RectColor;
    m_Hole->Type = RectType;
    // The hole's image lies over the masked control and would otherwise catch its touches.
    m_Hole->RaycastTarget = false;
}

UiImage& RectMask::AddPiece(std::string name)
{
    SceneObject& piece = GetObject().AddChild(std::move(name));
    piece.SetActive(false);
    auto& image = piece.Add<UiImage>();
    image.Sprite = MaskArea;
    image.Color = MaskColor;
    return image;
}

}  // namespace Thalor::Framework::UI
