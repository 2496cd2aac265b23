/*
 * Draws textures tinted, turned, cut out or tiled within a control's area. Colour and transform
 * are state of the GUI itself, so a method that sets them puts them back, or whatever is drawn
 * next would inherit them. Tiling takes one draw call for each tile.
 */
#include "framework/gui/controls/Image.h"

#include "engine/render/Texture.h"
#include "framework/core/scenes/Fading.h"

namespace Thalor::Framework::GUI {

Color IImage::CurrentTint() const
{
    return AlphaFading ? AlphaFading->ApplyAlpha(TintColor) : TintColor;
}

void Image::Render()
{
    const Affine2 transform = Gui::GetTransform();
    const Color color = Gui::GetColor();
    if (Rotation)
        Gui::RotateAround(*Rotation, RenderArea().Center());
    Gui::SetColor(CurrentTint());
    Gui::DrawTexture(RenderArea(), Texture, Scale, AlphaBlend, ImageAspect);
    Gui::SetColor(color);
    Gui::SetTransform(transform);
}

void ImageWithTexCoords::Render()
{
    const Color color = Gui::GetColor();
    Gui::SetColor(CurrentTint());
    Gui::DrawTexturePart(RenderArea(), Texture, TextureCoordinate, AlphaBlend);
    Gui::SetColor(color);
}

void WrapImage::Render()
{
    if (!Texture)
        return;
    const Rect& area = RenderArea();
    const Vector2 tile(WrapU ? float(Texture->Width()) : area.Width, WrapV ? float(Texture->Height()) : area.Height);
    // A tile without size would never advance the loops below.
    if (tile.x <= 0 || tile.y <= 0)
        return;
    for (float x = area.X; x < area.XMax(); x += tile.x) {
        for (float y = area.Y; y < area.YMax(); y += tile.y) {
            // The last tile is cut but keeps its top left part: in an area 150 high, a second tile
            // of 100 gets 50, a share of 0.5, and so v from 0.5 to 1, as v counts from the bottom.
            const Vector2 size = glm::min(tile, area.Max() - Vector2(x, y));
            const Vector2 share = size / tile;
            Gui::DrawTexturePart({x, y, size.x, size.y}, Texture, {0, 1 - share.y, share.x, share.y}, AlphaBlend);
        }
    }
}

}  // namespace Thalor::Framework::GUI
