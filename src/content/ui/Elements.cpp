/*
 * Builds the plain elements that screens are put together from. New ones come from Group, which
 * adds the child first and places it second, because Place asks the parent whether it mirrors.
 * Pictures then get a UiImage, and texts a UiText with a LocalizedText; rows, grids and bars also
 * get a component that follows the writing direction, unless a parent is marked by
 * KeepLeftToRight. This is settled during building, so such a mark must come before the children.
 */
#include "content/ui/Elements.h"

#include "framework/ui/LocalizedText.h"
#include "framework/ui/RtlTransform.h"

namespace Thalor::Content::Kit {
namespace {

constexpr float SmallestTextShare = 0.55f;  ///< Of its style's size, when a text has to shrink.
constexpr float OutlineShare = 0.07f;
constexpr float TroughRim = 4;

// The angle is worked out anew from the real clock, not added up, so it does not depend on game
// time, and spinners of equal speed stay in step. The minus sign makes a positive speed clockwise;
// at 240 a turn takes 1.5 seconds.
class Spin : public Component {
public:
    float DegreesPerSecond = 0;

protected:
    void Update() override
    {
        GetTransform().SetLocalEulerAngles({0, 0, float(std::fmod(-Time::RealNow() * DegreesPerSecond, 360))});
    }
};

class ShownWhile : public Component {
public:
    Ref<SceneObject> Element;
    std::function<bool()> Condition;

protected:
    // Runs after the frame's Update calls, so the condition sees what they changed. An inactive
    // object gets no LateUpdate, so a component inside the element could hide it but never show it
    // again.
    void LateUpdate() override { Element->SetActive(Condition()); }
};

TextAlignment ColumnOf(Align side, bool rightToLeft = false)
{
    if (side == Align::Center)
        return TextAlignment::Center;
    // Right-to-left swaps the two sides: End gives Right in English and Left in Persian, Start the
    // reverse.
    return (side == Align::End) != rightToLeft ? TextAlignment::Right : TextAlignment::Left;
}

// The difference of the offsets, so a real height just where both vertical anchors are equal: 44
// for At::Left(0, 0, 170, 44), but 0 for At::Fill() and -8 for At::Fill(4).
float HeightOf(const Box& box)
{
    return box.Placement.OffsetMax.y - box.Placement.OffsetMin.y;
}

UiText& AddText(Node parent, std::string_view key, std::string words, const Box& box, const TextStyle& style)
{
    SceneObject& object = Group(parent, key.empty() ? "Value" : std::string(key), box);
    auto& text = object.Add<UiText>();
    text.Text = std::move(words);
    text.Color = style.Tint;
    text.FontSize = style.Size;
    text.FontStyle = style.IsBold ? FontStyle::Bold : FontStyle::Normal;
    // The English alignment; the flags of the LocalizedText below tell it whether and how to turn
    // the text.
    text.Alignment = WithColumn(style.IsAtTop ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft, ColumnOf(style.Side));
    text.Wrap = style.Wraps;
    text.BestFit = true;
    // A size of 26 may shrink to 14, as 26 * 0.55 = 14.3 is rounded down.
    text.MinFontSize = std::floor(style.Size * SmallestTextShare);

    if (style.HasOutline) {
        auto& outline = object.Add<UiOutline>();
        outline.EffectColor = Palette::Night;
        outline.EffectDistance = Vector2(style.Size * OutlineShare);
    } else if (style.IsBold) {
        auto& shadow = object.Add<UiShadow>();
        shadow.EffectColor = Palette::Night.WithAlpha(0.6f);
        shadow.EffectDistance = {0, -2};
    }

    auto& localized = object.Add<UI::LocalizedText>();
    localized.Key = key;
    // A centred text has no side to change, and one inside a parent marked by KeepLeftToRight
    // keeps its side.
    localized.CheckRTL = style.Side != Align::Center && Mirrors(parent);
    localized.InverseRTL = style.Side == Align::End;
    return text;
}

template <class Layout>
Layout& AddLayout(Node parent, std::string name, const Box& box, TextAnchor row, Align side)
{
    auto& layout = Group(parent, std::move(name), box).template Add<Layout>();
    // FollowDirection does nothing inside a KeepLeftToRight parent, and this alignment then
    // stands. Only the vertical part of `row` counts; its column is replaced.
    layout.ChildAlignment = WithColumn(row, ColumnOf(side));
    FollowDirection(layout, [group = Ref<LayoutGroup>(layout), row, side](bool rightToLeft) {
        group->RightToLeft = rightToLeft;
        group->ChildAlignment = WithColumn(row, ColumnOf(side, rightToLeft));
    });
    return layout;
}

}  // namespace

std::shared_ptr<Sprite> SpriteOf(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // A plain name such as icon_coin loads textures/ui/kit.toml#icon_coin.
    return name.find('/') == name.npos ? Sprite::Load(fmt::format("textures/ui/kit.toml#{}", name))
                                       : Sprite::Load(name);
}

SceneObject& Group(Node parent, std::string name, const Box& box)
{
    SceneObject& group = parent->AddChild(std::move(name));
    Place(group, box);
    return group;
}

void ShowWhile(Node owner, Node element, std::function<bool()> condition)
{
    // Add, not GetOrAdd, so that one owner can watch several elements.
    auto& shown = owner->Add<ShownWhile>();
    shown.Element = *element;
    shown.Condition = std::move(condition);
}

UiImage& Picture(Node parent, std::string_view sprite, const Box& box, Color tint)
{
    auto& image = Group(parent, sprite.empty() ? "Picture" : std::string(sprite), box).Add<UiImage>();
    image.Sprite = SpriteOf(sprite);
    image.Type = image.Sprite && image.Sprite->Border != Edges{} ? ImageType::Sliced : ImageType::Simple;
    image.Color = tint;
    image.RaycastTarget = false;
    return image;
}

UiImage& Icon(Node parent, std::string_view sprite, const Box& box, Color tint)
{
    UiImage& icon = Picture(parent, sprite, box, tint);
    icon.PreserveAspect = true;
    return icon;
}

UiImage& Spinner(Node parent, const Box& box, std::string_view sprite, float degreesPerSecond)
{
    UiImage& icon = Icon(parent, sprite, box);
    icon.GetObject().Add<Spin>().DegreesPerSecond = degreesPerSecond;
    return icon;
}

UiImage& Panel(Node parent, const Box& box)
{
    UiImage& panel = Picture(parent, "panel", box);
    panel.RaycastTarget = true;
    // Picture picks Simple or Sliced from the sprite, so Tiled is set after it.
    Picture(panel, "tile_pattern", At::Fill(14), Color::White.WithAlpha(0.035f)).Type = ImageType::Tiled;
    return panel;
}

UiImage& Plate(Node parent, const Box& box)
{
    return Picture(parent, "plate", box);
}

UiImage& Card(Node parent, const Box& box, bool lit)
{
    return Picture(parent, lit ? "card_lit" : "card", box);
}

UiImage& Inset(Node parent, const Box& box)
{
    return Picture(parent, "inset", box);
}

SceneObject& Divider(Node parent, const Box& box)
{
    SceneObject& divider = Group(parent, "Divider", box);
    Picture(divider, "white", At::MiddleBand(0, 2), Palette::Gold.WithAlpha(0.45f));
    Icon(divider, "knob", At::Size(20, 20));
    return divider;
}

UiImage& Shade(Node parent, float alpha)
{
    UiImage& shade = Picture(parent, "white", At::Fill(), Palette::Night.WithAlpha(alpha));
    shade.RaycastTarget = true;
    return shade;
}

UiText& Label(Node parent, std::string_view key, const Box& box, const TextStyle& style)
{
    std::string words = key.empty() ? "" : Framework::Localization::GetText(key);
    if (words.empty() && !key.empty())
        Log::Warning("There is no text for the key '{}'", key);
    return AddText(parent, key, std::move(words), box, style);
}

UiText& Value(Node parent, const Box& box, const TextStyle& style, std::string text)
{
    return AddText(parent, {}, std::move(text), box, style);
}

UiText& Ribbon(Node parent, std::string_view key, const Box& box)
{
    return Label(Picture(parent, "ribbon", box), key, At::Fill(52, 4, 52, 10), Style::Title);
}

UiText& KeyCap(Node parent, std::string text, const Box& box)
{
    UiText& label = Value(Picture(parent, "key_cap", box), At::Fill(3, 0, 3, 3),
                          Style::Body.Sized(17).Tinted(Palette::Night), std::move(text));
    // Set after AddText, so the weight brings no shadow, as a bold style without an outline would.
    label.FontStyle = FontStyle::Bold;
    return label;
}

UiText& Badge(Node parent, std::string text)
{
    return Value(Icon(parent, "badge", At::TopRight(-6, -6, 34, 34)), At::Fill(4, 2, 4, 4), Style::Number.Sized(18),
                 std::move(text));
}

AmountParts Amount(Node parent, std::string_view icon, const Box& box, const TextStyle& style)
{
    // A box without a height of its own, as from At::Fill(), takes 1.3 times the text size: 24
    // gives 31.2.
    const float side = HeightOf(box) > 0 ? HeightOf(box) : style.Size * 1.3f;
    HorizontalLayoutGroup& row = Row(parent, box, 4, style.Side);
    row.ControlChildWidth = row.ControlChildHeight = true;
    UiImage& image = Icon(row, icon, At::Size(side, side));
    image.GetObject().Add<LayoutElement>().PreferredWidth = side;
    // The row has taken over the style's side, so the value itself is centred and has none to
    // mirror.
    return {row.GetObject(), image, Value(row, At::Size(side, side), style.Centered(), "0")};
}

AmountParts Counter(Node parent, std::string_view icon, const Box& box)
{
    // For a box 44 high the icon is 50 wide and spans -6 to 44, and the value starts at 46.
    const float side = std::max(HeightOf(box), 32.0f) + 6;
    UiImage& pill = Picture(parent, "pill", box);
    return {pill.GetObject(), Icon(pill, icon, At::Left(-6, 0, side, side)),
            Value(pill, At::Fill(side - 4, 2, 14, 4), Style::Number.Sized(24), "0")};
}

UiImage& Bar(Node parent, const Box& box, Color color)
{
    UiImage& fill = Picture(Picture(parent, "bar_back", box), "bar_fill", At::Fill(TroughRim), color);
    fill.Type = ImageType::Filled;
    // Inside a KeepLeftToRight parent the fill keeps its side in every language.
    if (Mirrors(parent))
        fill.GetObject().Add<UI::RtlImageFill>();
    return fill;
}

std::vector<Ref<UiImage>> CellBar(Node parent, const Box& box, int cells, Color color)
{
    SceneObject& bar = Group(parent, "Cells", box);
    std::vector<Ref<UiImage>> lit;
    for (int i = 0; i < cells; ++i) {
        // Index 1 of 5 spans 0.2 to 0.4 of the bar; the margin of 1 at both ends leaves 2 units
        // between cells. With no cells the list is empty.
        const Box place = At::Share({float(i) / float(cells), 0}, {float(i + 1) / float(cells), 1}, 1);
        UiImage& dark = Picture(bar, "bar_cell", place, Palette::Night.WithAlpha(0.7f));
        lit.emplace_back(Picture(dark, "bar_cell", At::Fill(), color));
    }
    return lit;
}

HorizontalLayoutGroup& Row(Node parent, const Box& box, float spacing, Align side)
{
    auto& row = AddLayout<HorizontalLayoutGroup>(parent, "Row", box, TextAnchor::MiddleLeft, side);
    row.Spacing = spacing;
    return row;
}

// Does without AddLayout, since centred members lie the same in both directions. Only widths are
// controlled, so each member keeps the height it was given.
VerticalLayoutGroup& Column(Node parent, const Box& box, float spacing)
{
    auto& column = Group(parent, "Column", box).Add<VerticalLayoutGroup>();
    column.Spacing = spacing;
    column.ChildAlignment = TextAnchor::UpperCenter;
    column.ControlChildWidth = true;
    return column;
}

GridLayoutGroup& Grid(Node parent, const Box& box, Vector2 cellSize, float spacing)
{
    // The cells stay centred in both directions, while AddLayout still passes RightToLeft on to
    // the grid.
    auto& grid = AddLayout<GridLayoutGroup>(parent, "Grid", box, TextAnchor::UpperLeft, Align::Center);
    grid.CellSize = cellSize;
    grid.Spacing = Vector2(spacing);
    return grid;
}

}  // namespace Thalor::Content::Kit
