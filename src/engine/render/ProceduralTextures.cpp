/*
 * Computes bitmaps from formulas and from noise with fixed seeds. FractalNoise builds a Field by
 * doubling its side again and again, adding weaker or stronger randomness at each size, and Paint
 * asks a function for the colour of each pixel. The number of amplitudes fixes the final side of
 * the noise, which has to match the side painted for the picture to tile.
 */
#include "engine/render/ProceduralTextures.h"

#include "engine/core/Random.h"

namespace Thalor::Engine::ProceduralTextures {
namespace {

/// A square of values that repeats in both directions. Its side is a power of two.
class Field {
public:
    explicit Field(int side) : m_Side(side), m_Values(size_t(side * side)) {}

    // The mask wraps coordinates on both sides, negative ones too: with a side of 8, -1 reads 7
    // and 8 reads 0. This works only for powers of two.
    float& At(int x, int y) { return m_Values[size_t((y & (m_Side - 1)) * m_Side + (x & (m_Side - 1)))]; }

    void Roughen(float amplitude, RandomGenerator& random)
    {
        for (float& value : m_Values)
            value += random.Range(-amplitude, amplitude);
    }

    /// Doubles the side. Repeated, this corner cutting tends to a smooth spline.
    Field Doubled()
    {
        Field finer(m_Side * 2);
        for (int y = 0; y < finer.m_Side; ++y) {
            for (int x = 0; x < finer.m_Side; ++x) {
                const int nearX = x / 2;
                const int nearY = y / 2;
                // The neighbour on the side where the fine cell lies: x = 4 has near 2 and far 1,
                // x = 5 has near 2 and far 3. Past the edge, At wraps, which keeps the seam
                // smooth.
                const int farX = nearX + x % 2 * 2 - 1;
                const int farY = nearY + y % 2 * 2 - 1;
                // The weights add up to 16, so a level field keeps its value.
                finer.At(x, y) = (9 * At(nearX, nearY) + 3 * (At(farX, nearY) + At(nearX, farY)) + At(farX, farY)) / 16;
            }
        }
        return finer;
    }

private:
    int m_Side;
    std::vector<float> m_Values;
};

/// Noise about zero, with one amplitude for each octave from `coarsestSide` up.
Field FractalNoise(int coarsestSide, std::initializer_list<float> amplitudes, uint64_t seed)
{
    RandomGenerator random(seed);
    // Starts at half the side because the loop doubles before it roughens. From 8, seven
    // amplitudes end at 512 and six at 256.
    Field field(coarsestSide / 2);
    for (const float amplitude : amplitudes) {
        field = field.Doubled();
        field.Roughen(amplitude, random);
    }
    return field;
}

template <class Shade>
Bitmap Paint(int side, PixelFormat format, Shade shade)
{
    Bitmap bitmap(side, side, format);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap.SetPixel(x, y, shade(x, y));
    return bitmap;
}

}  // namespace

Bitmap Chequer()
{
    return Paint(8, PixelFormat::Rgba, [](int x, int y) { return Color::Hex((x + y) % 2 ? 0xFF00FF : 0x202020); });
}

Bitmap SoftDisc()
{
    constexpr int side = 64;
    return Paint(side, PixelFormat::Alpha, [](int x, int y) {
        // Dividing by side - 1 puts the outer pixels at exactly -1 and 1, where the alpha is 0.
        const Vector2 fromCentre = Vector2(x, y) * (2.0f / (side - 1)) - 1.0f;
        const float inside = std::max(1 - Math::SquaredLength(fromCentre), 0.0f);
        return Color::White.WithAlpha(inside * inside);
    });
}

Bitmap Clouds()
{
    constexpr int reach = 4;
    constexpr float slopeGain = 2.5f;
    // The closing 0 doubles the field once more without new noise, so the finest step is only
    // smoothed.
    Field density = FractalNoise(8, {0.30f, 0.22f, 0.13f, 0.075f, 0.04f, 0.02f, 0}, 11);
    return Paint(512, PixelFormat::Rgba, [&](int x, int y) {
        return Color{0.5f + density.At(x, y), 0.5f + slopeGain * (density.At(x + reach, y) - density.At(x - reach, y)),
                     0.5f + slopeGain * (density.At(x, y + reach) - density.At(x, y - reach))};
    });
}

Bitmap Grain()
{
    Field grain = FractalNoise(8, {0.10f, 0.08f, 0.08f, 0.08f, 0.12f, 0.20f}, 5);
    return Paint(256, PixelFormat::Alpha, [&](int x, int y) { return Color::White.WithAlpha(0.5f + grain.At(x, y)); });
}

}  // namespace Thalor::Engine::ProceduralTextures
