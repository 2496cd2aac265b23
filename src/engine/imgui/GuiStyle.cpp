/*
 * Paints the built-in GUI skin in code. A Plate describes a rounded square, ColorAt works out the
 * colour of one point on it, Paint samples that over a bitmap and wraps the result as a sprite,
 * and Framed or Solid puts the sprite into a style state. The style functions join such states
 * with text settings, and CreateDefault gathers them into a skin. Points on a plate are in screen
 * pixels with y up, from 0 at the bottom edge to PlateSize at the top.
 */
#include "engine/imgui/GuiStyle.h"

#include "engine/render/Texture.h"

namespace Thalor::Engine {

namespace {

constexpr Color Cream = Color::Hex(0xF6ECD6);
constexpr Color Gold = Color::Hex(0xE8B23A);
constexpr Color Ink = Color::Hex(0x0B1530);
constexpr Color Steel = Color::Hex(0x4A5F9C);

/// Plates are squares of this many screen pixels, painted at twice that.
constexpr float PlateSize = 32;
constexpr float TexelsPerPixel = 2;
constexpr float TitleBarHeight = 20;

/// A rounded square with a rim and a vertical gradient, from which every background of the skin is cut.
struct Plate {
    Color Top;
    Color Bottom;
    Color Rim;
    float Radius = 6;
    bool HasTick = false;
    bool HasTitleBar = false;  ///< The top colour is then a band rather than a gradient.
};

/// How much of a texel lies inside a shape, from its signed distance to the edge in screen pixels.
float Coverage(float distance)
{
    // The edge is smoothed over one texel, which is half a pixel: a distance of 0 gives 0.5, -0.25
    // or less gives 1, and 0.25 or more gives 0.
    return Math::Clamp01(0.5f - distance * TexelsPerPixel);
}

float DistanceToRim(Vector2 point, float radius)
{
    // Measured from the inner square whose corners are the centres of the rounding. With radius 6
    // the point (16, 0) gives (-10, 6) and a distance of 0, the middle gives -16, and the corner
    // (0, 0) gives about 2.5, which leaves it transparent.
    const Vector2 beyond = glm::abs(point - PlateSize / 2) - (PlateSize / 2 - radius);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float DistanceToTick(Vector2 point)
{
    // The lowest point of the tick, where its short and its long stroke meet. The nearer stroke
    // counts, and taking off the half width makes the distance negative inside the line.
    constexpr Vector2 Knee{13.5f, 9.5f};
    constexpr float HalfWidth = 2.2f;
    const auto toStroke = [&](Vector2 end) {
        const float along = glm::dot(point - Knee, end - Knee) / Math::SquaredLength(end - Knee);
        return glm::distance(point, Math::Lerp(Knee, end, along));
    };
    return std::min(toStroke({8, 15.5f}), toStroke({24, 22.5f})) - HalfWidth;
}

Color ColorAt(const Plate& plate, Vector2 point)
{
    constexpr float RimWidth = 1;
    // With a title bar the colour switches at y = 12, which is 20 pixels below the top: above that
    // the height is 1 and gives Top, below it 0 and gives Bottom.
    const float height = plate.HasTitleBar ? Coverage(PlateSize - TitleBarHeight - point.y) : point.y / PlateSize;
    Color color = Math::Lerp(plate.Bottom, plate.Top, height);
    if (plate.HasTick)
        color = Math::Lerp(color, Cream, Coverage(DistanceToTick(point)));
    const float distance = DistanceToRim(point, plate.Radius);
    // Anything less than about one pixel inside the edge takes the rim colour. This comes after
    // the tick, so the rim would cover a tick that reached it.
    color = Math::Lerp(plate.Rim, color, Coverage(distance + RimWidth));
    // The outer edge fades through alpha, multiplied in so that a translucent plate stays
    // translucent.
    return color.WithAlpha(color.A * Coverage(distance));
}

std::shared_ptr<Sprite> Paint(const Plate& plate, const Edges& border)
{
    constexpr int Texels = int(PlateSize * TexelsPerPixel);
    Bitmap pixels(Texels, Texels);
    // Colours are taken at texel centres, so the 64 texels of a row sample the plate from 0.25 to
    // 31.75.
    for (int y = 0; y < Texels; ++y)
        for (int x = 0; x < Texels; ++x)
            pixels.SetPixel(x, y, ColorAt(plate, (Vector2(x, y) + 0.5f) / TexelsPerPixel));

    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(pixels), TextureFilter::Mipmapped));
    // The size is given in screen pixels, 32 for the 64 texels, so the border can be given in
    // screen pixels too.
    sprite->Size = Vector2(PlateSize);
    sprite->Border = border;
    return sprite;
}

/// Keeps its corners at any size.
GuiStyleState Framed(const Plate& plate)
{
    // The slices take in the whole curve of the corner and one pixel more, 7 for a radius of 6, so
    // the parts that stretch hold only straight edges.
    return {Paint(plate, Edges::All(plate.Radius + 1)), Cream};
}

/// Scales as a whole.
GuiStyleState Solid(const Plate& plate)
{
    // Without a border nothing is cut into slices, which ticks and round knobs need to keep their
    // shape.
    return {Paint(plate, {}), Cream};
}

// Works on its own copy and leaves the rim as it was; Rimmed is there to change that.
Plate Brightened(Plate plate)
{
    constexpr float Share = 0.14f;
    plate.Top = Math::Lerp(plate.Top, Color::White, Share);
    plate.Bottom = Math::Lerp(plate.Bottom, Color::White, Share);
    return plate;
}

Plate Rimmed(Plate plate, Color rim)
{
    plate.Rim = rim;
    return plate;
}

constexpr Plate Lapis{Color::Hex(0x2F55B4), Color::Hex(0x1B3679), Color::Hex(0xA9853A)};
// Darker at the top than at the bottom, the reverse of Lapis, so a held button looks pressed in.
constexpr Plate Sunken{Color::Hex(0x122455), Color::Hex(0x1B3679), Gold};
constexpr Plate Turquoise{Color::Hex(0x2BB3B1), Color::Hex(0x17797F), Gold};
constexpr Plate Well{Ink, Color::Hex(0x111F45), Steel};

GuiStyle LabelStyle()
{
    GuiStyle style;
    style.Normal.TextColor = Cream;
    style.Alignment = TextAnchor::MiddleLeft;
    style.WordWrap = true;
    return style;
}

GuiStyle BoxStyle()
{
    GuiStyle style;
    style.Normal = Framed({Color::Hex(0x223E86, 0.85f), Color::Hex(0x182C63, 0.85f), Steel});
    style.Alignment = TextAnchor::UpperCenter;
    style.Padding = Edges::All(4);
    return style;
}

GuiStyle WindowStyle()
{
    constexpr Plate Pane{
        .Top = Color::Hex(0x1F3F8F), .Bottom = Color::Hex(0x101E47, 0.96f), .Rim = Gold, .HasTitleBar = true};
    Edges border = Edges::All(Pane.Radius + 1);
    // The top slice is 22 pixels high and so holds the whole band of 20. With the plain border of
    // 7, the band would stretch with the height of the window.
    border.Top = TitleBarHeight + 2;

    GuiStyle style;
    style.Normal = {Paint(Pane, border), Cream};
    style.FontSize = 14;
    style.FontStyle = FontStyle::Bold;
    style.Alignment = TextAnchor::UpperCenter;
    style.Padding.Top = 2;
    return style;
}

GuiStyle ButtonStyle()
{
    GuiStyle style;
    style.Normal = Framed(Lapis);
    style.Hover = Framed(Rimmed(Brightened(Lapis), Gold));
    style.Active = Framed(Sunken);
    style.On = Framed(Turquoise);
    style.OnHover = Framed(Brightened(Turquoise));
    style.Alignment = TextAnchor::MiddleCenter;
    style.Padding = {8, 4, 8, 4};
    return style;
}

GuiStyle ToggleStyle()
{
    // The tick is part of the background, so the two checked states need plates of their own.
    Plate ticked = Turquoise;
    ticked.HasTick = true;

    GuiStyle style;
    style.Normal = Solid(Rimmed(Well, Cream));
    style.Hover = Solid(Rimmed(Brightened(Well), Gold));
    style.On = Solid(ticked);
    style.OnHover = Solid(Brightened(ticked));
    style.Alignment = TextAnchor::MiddleLeft;
    style.IsCheckBox = true;
    return style;
}

GuiStyle TextFieldStyle()
{
    GuiStyle style;
    style.Normal = Framed(Well);
    style.Hover = Framed(Rimmed(Well, Cream));
    style.On = Framed(Rimmed(Well, Turquoise.Top));
    style.Alignment = TextAnchor::MiddleLeft;
    style.Padding = {8, 1, 8, 1};
    return style;
}

// Takes a copy of the text field's style, so the changes stay out of the field, while both go on
// sharing the same background sprites.
GuiStyle TextAreaStyle(GuiStyle field)
{
    field.Alignment = TextAnchor::UpperLeft;
    field.WordWrap = true;
    field.Padding = {8, 6, 8, 6};
    return field;
}

GuiStyle GrooveStyle(float width, float height)
{
    GuiStyle style;
    style.Normal = Framed(Well);
    style.FixedWidth = width;
    style.FixedHeight = height;
    return style;
}

GuiStyle KnobStyle()
{
    // A radius of half the plate leaves no straight edge, which makes the plate a circle.
    constexpr Plate Knob{Color::Hex(0xF5CB62), Color::Hex(0xC98F22), Color::Hex(0x6E4A12), PlateSize / 2};
    GuiStyle style;
    style.Normal = Solid(Knob);
    // Both states share one sprite, so it is painted once.
    style.Hover = style.Active = Solid(Brightened(Knob));
    style.FixedWidth = style.FixedHeight = 20;
    return style;
}

GuiStyle ScrollbarThumbStyle()
{
    // One colour for gradient and rim gives a flat bar.
    constexpr Plate Thumb{Steel, Steel, Steel};
    GuiStyle style;
    style.Normal = Framed(Thumb);
    style.Hover = Framed(Brightened(Thumb));
    style.Active = Framed({Turquoise.Top, Turquoise.Top, Turquoise.Top});
    // A negative overflow pulls the background in by 3 pixels on each side, so a rectangle 16
    // pixels across shows a thumb of 10.
    style.Overflow = Edges::All(-3);
    return style;
}

}  // namespace

// Paints new textures on each call, so a caller should keep the skin rather than ask for it again
// in each frame.
std::shared_ptr<GuiSkin> GuiSkin::CreateDefault()
{
    constexpr float GrooveThickness = 8;
    constexpr float ScrollbarThickness = 16;

    auto skin = std::make_shared<GuiSkin>();
    skin->Box = BoxStyle();
    skin->Label = LabelStyle();
    skin->Button = ButtonStyle();
    skin->Toggle = ToggleStyle();
    skin->TextField = TextFieldStyle();
    // Has to follow the line that sets TextField, from which it is derived.
    skin->TextArea = TextAreaStyle(skin->TextField);
    skin->Window = WindowStyle();
    skin->HorizontalSlider = GrooveStyle(0, GrooveThickness);
    skin->VerticalSlider = GrooveStyle(GrooveThickness, 0);
    skin->HorizontalSliderThumb = skin->VerticalSliderThumb = KnobStyle();
    skin->HorizontalScrollbar = GrooveStyle(0, ScrollbarThickness);
    skin->VerticalScrollbar = GrooveStyle(ScrollbarThickness, 0);
    skin->ScrollbarThumb = ScrollbarThumbStyle();
    return skin;
}

}  // namespace Thalor::Engine
