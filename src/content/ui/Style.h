#pragma once

#include "engine/core/Color.h"

namespace Thalor::Content::Kit {

namespace Palette {

inline constexpr Color Cream = Color::Hex(0xFFF3D6);
inline constexpr Color Mist = Color::Hex(0xB4C4EE);  ///< Lesser text on lapis.
inline constexpr Color Gold = Color::Hex(0xF4C552);
inline constexpr Color Turquoise = Color::Hex(0x3FD6D0);
inline constexpr Color Lapis = Color::Hex(0x1F3F8F);
inline constexpr Color Night = Color::Hex(0x0A1233);
inline constexpr Color Crimson = Color::Hex(0xEB4D4B);
inline constexpr Color Ember = Color::Hex(0xFF9430);
inline constexpr Color Green = Color::Hex(0x6FD672);
inline constexpr Color Ice = Color::Hex(0x9ADCFF);

}  // namespace Palette

/// Start is the side at which reading starts: left in English, right in Persian.
enum class Align : uint8_t { Start, Center, End };

/// How a text looks. Any text shrinks if it would not fit its box; a line is 1.3 times as high as its size.
struct TextStyle {
private:
    // Before the members that use it: clang evaluates a constant only with templates whose body it has already seen.
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    float Size = 24;
    Color Tint = Palette::Cream;
    bool IsBold = false;
    bool Wraps = false;
    bool HasOutline = false;
    bool IsAtTop = false;
    Align Side = Align::Center;

    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Tinted(Color tint) const { return With(&TextStyle::Tint, tint); }
    constexpr TextStyle Bold() const { return With(&TextStyle::IsBold, true); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::Wraps, true); }
    /// For text that stands on the world and not on a panel.
    constexpr TextStyle Outlined() const { return With(&TextStyle::HasOutline, true); }
    constexpr TextStyle Top() const { return With(&TextStyle::IsAtTop, true); }
    constexpr TextStyle Start() const { return With(&TextStyle::Side, Align::Start); }
    constexpr TextStyle Centered() const { return With(&TextStyle::Side, Align::Center); }
    constexpr TextStyle End() const { return With(&TextStyle::Side, Align::End); }
};

/// All are centred, but for Paragraph.
namespace Style {

inline constexpr TextStyle Body;
inline constexpr TextStyle Small = Body.Sized(19).Tinted(Palette::Mist);
inline constexpr TextStyle Paragraph = Body.Sized(22).Wrapped().Top().Start();
inline constexpr TextStyle Number = Body.Sized(26).Bold();
inline constexpr TextStyle Heading = Body.Sized(28).Bold().Tinted(Palette::Gold);
inline constexpr TextStyle Title = Body.Sized(34).Bold();
inline constexpr TextStyle Hud = Body.Bold().Outlined();
inline constexpr TextStyle Banner = Hud.Sized(56).Tinted(Palette::Gold);

}  // namespace Style

}  // namespace Thalor::Content::Kit
