#pragma once

#include "content/ui/Box.h"
#include "content/ui/Style.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"

namespace Thalor::Content::Kit {

/// "icon_coin" is a sprite of textures/ui/kit.toml; a name with a slash is the path of a picture. Empty gives none.
std::shared_ptr<Sprite> SpriteOf(std::string_view name);

/// An element that draws nothing.
SceneObject& Group(Node parent, std::string name, const Box& box = At::Fill());
/// Deactivates what is to start out hidden, and hands it back.
template <class Element>
Element& Hidden(Element& element)
{
    Node(element)->SetActive(false);
    return element;
}
/// Keeps the element active while the condition holds. `owner`, which asks once a frame, must lie outside it.
void ShowWhile(Node owner, Node element, std::function<bool()> condition);

// Pictures. The pointer passes through all but a Panel and a Shade.

/// Stretched over the box, and sliced if the sprite has borders. Without a sprite it is plain colour.
UiImage& Picture(Node parent, std::string_view sprite, const Box& box, Color tint = Color::White);
/// Undistorted, in the middle of the box.
UiImage& Icon(Node parent, std::string_view sprite, const Box& box, Color tint = Color::White);
/// An icon that turns clockwise by the real clock: a busy mark, or "rays" behind a prize.
UiImage& Spinner(Node parent, const Box& box, std::string_view sprite = "icon_busy", float degreesPerSecond = 240);
/// Lapis, with a gold frame and corner stars. Keep 28 units clear of its edges.
UiImage& Panel(Node parent, const Box& box);
/// Dark, translucent and thinly framed: for what stands on the world.
UiImage& Plate(Node parent, const Box& box);
/// A lighter tile on a panel. A lit one stands out as chosen or ready.
UiImage& Card(Node parent, const Box& box, bool lit = false);
/// A dark hollow in a panel or card.
UiImage& Inset(Node parent, const Box& box);
/// A thin gold rule with a star. Give it a box about 16 high.
SceneObject& Divider(Node parent, const Box& box);
/// Darkens and blocks all of its parent.
UiImage& Shade(Node parent, float alpha = 0.7f);

// Texts.

/// The text of a key, in whichever language is selected. A key without a text is a warning.
UiText& Label(Node parent, std::string_view key, const Box& box, const TextStyle& style = Style::Body);
/// A text that code writes.
UiText& Value(Node parent, const Box& box, const TextStyle& style = Style::Number, std::string text = {});
/// A Label, or a Value for an empty key, on a pointed ribbon. Give it a box about 64 high.
UiText& Ribbon(Node parent, std::string_view key, const Box& box);
/// A keyboard key, such as "Q".
UiText& KeyCap(Node parent, std::string text, const Box& box);
/// A red dot for a count, on the parent's upper corner. The dot is the text's parent.
UiText& Badge(Node parent, std::string text = {});

struct AmountParts {
    SceneObject& Root;
    UiImage& Icon;
    UiText& Text;
};

/// An icon as high as the box, with a value right beside it. The style's side aligns the pair.
AmountParts Amount(Node parent, std::string_view icon, const Box& box, const TextStyle& style = Style::Number);
/// A balance: a value on a dark pill, with an icon over its start. Give it a box about 170 by 44.
AmountParts Counter(Node parent, std::string_view icon, const Box& box);

// Bars fill from the side at which reading starts.

/// Gives the fill, which starts full; the trough is its parent. Give it a box 16 to 32 high.
UiImage& Bar(Node parent, const Box& box, Color color = Palette::Turquoise);
/// Gives the lit cells, each on a dark one that stays when it is hidden.
std::vector<Ref<UiImage>> CellBar(Node parent, const Box& box, int cells, Color color = Palette::Gold);

// Layouts close up round hidden members, and mirror. Give the members At::Size.

HorizontalLayoutGroup& Row(Node parent, const Box& box, float spacing = 16, Align side = Align::Center);
/// From the top down; members are stretched to its width.
VerticalLayoutGroup& Column(Node parent, const Box& box, float spacing = 8);
GridLayoutGroup& Grid(Node parent, const Box& box, Vector2 cellSize, float spacing = 16);

}  // namespace Thalor::Content::Kit
