/*
 * Blends between the two keys around a time and holds the end colours beyond them.
 */
#include "engine/render/Gradient.h"

namespace Thalor::Engine {

Gradient::Gradient(std::initializer_list<Key> keys) : m_Keys(keys)
{
    std::ranges::stable_sort(m_Keys, {}, &Key::Time);
}

Gradient::Gradient(const Color& color) : m_Keys{{0, color}} {}

Gradient Gradient::Between(const Color& start, const Color& end)
{
    return {Key{0, start}, Key{1, end}};
}

Gradient Gradient::Fade(float shown, float fading)
{
    constexpr Color hidden = Color::White.WithAlpha(0);
    return {{0, hidden}, {shown, Color::White}, {fading, Color::White}, {1, hidden}};
}

Color Gradient::Evaluate(float time) const
{
    if (m_Keys.empty())
        return Color::White;
    // Strictly later than `time`, so the divisor below is never zero, even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::Time);
    if (next == m_Keys.begin())
        return next->Value;
    const Key& previous = next[-1];
    if (next == m_Keys.end())
        return previous.Value;
    // With Fade(0.2, 0.6) at 0.8 the weight is (0.8 - 0.6) / (1 - 0.6) = 0.5, halfway to hidden.
    return Math::Lerp(previous.Value, next->Value, (time - previous.Time) / (next->Time - previous.Time));
}

}  // namespace Thalor::Engine
