/*
 * Animates images by rewriting their tint or texture rectangle a little in each update. Starting
 * an animation checks the image and appends an entry with its own running timer. The update
 * methods hand their entries to Advance, which applies each one and then drops the finished ones
 * and those whose image is gone.
 */
#include "framework/gui/ImageAnimators.h"

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::GUI {

namespace {

template <class T>
T& Require(const Ref<T>& image)
{
    if (!image)
        throw std::invalid_argument("Invalid image");
    return *image;
}

TimeWatch Started(float duration)
{
    TimeWatch timer;
    // A negative duration counts as 0.
    timer.Begin(std::max(duration, 0.0f));
    return timer;
}

/// Calls `apply(entry, isOver)` for each entry in order, and drops those that are over.
template <class Entry, class Apply>
void Advance(std::vector<Entry>& entries, Apply apply)
{
    if (Global::IsGamePaused)
        return;
    // Where two fades or zooms share an image, the one added later is applied last and wins.
    // `apply` must not add entries, as that would invalidate this loop.
    for (const Entry& entry : entries)
        if (entry.Target)
            apply(entry, entry.Timer.IsOver());
    // Erasing waits until after the loop, so an entry found to be over there has had its last
    // apply, the one that sets the end value.
    std::erase_if(entries, [](const Entry& entry) { return !entry.Target || entry.Timer.IsOver(); });
}

Rect Between(const Rect& from, const Rect& to, float t)
{
    return {Math::Lerp(from.X, to.X, t), Math::Lerp(from.Y, to.Y, t), Math::Lerp(from.Width, to.Width, t),
            Math::Lerp(from.Height, to.Height, t)};
}

}  // namespace

void ImageFading::Fade(const Ref<IImage>& image, float duration, float sourceAlpha, float destAlpha)
{
    // Set at once, so the image does not show its old alpha until the first Update. A null image
    // throws here, before anything is added.
    Require(image).TintColor.A = sourceAlpha;
    m_Entries.push_back({image, Started(duration), sourceAlpha, destAlpha});
}

void ImageFading::Update()
{
    Advance(m_Entries, [](const Entry& entry, bool isOver) {
        entry.Target->TintColor.A = isOver ? entry.To : Math::Lerp(entry.From, entry.To, entry.Timer.Percent());
    });
}

void ImageShake::Shake(const Ref<ImageWithTexCoords>& image, float duration, Vector2 shakeAmount, bool saveTexCoords,
                       float fadeout)
{
    m_Entries.push_back(
        {image, Started(duration), Require(image).TextureCoordinate, shakeAmount, fadeout, saveTexCoords});
}

void ImageShake::LateUpdate()
{
    Advance(m_Entries, [this](const Entry& entry, bool isOver) {
        if (!isOver)
            entry.Target->TextureCoordinate = Shaken(entry);
        else if (entry.Restores)
            entry.Target->TextureCoordinate = entry.Initial;
    });
}

Rect ImageShake::Shaken(const Entry& entry) const
{
    const float timeLeft = entry.Timer.TimeLeft();
    // With a fadeout of 2 and 0.5 seconds left, the strength is 0.25. A fadeout of 0 never passes
    // the test while time is left, so nothing is divided by zero. One longer than the duration
    // starts below full strength.
    const float strength = timeLeft < entry.FadeOut ? timeLeft / entry.FadeOut : 1;
    // Bounds only the corner from below; minus infinity turns the limit off.
    const float least = NegativeTexCoords ? -Math::Infinity : 0;
    // Taking the current rectangle adds each jitter to the one before, which is what makes it
    // wander.
    Rect part = UseInitialTexCoords ? entry.Initial : entry.Target->TextureCoordinate;
    part.X = std::max(part.X + strength * Random::Range(-entry.Amount.x, entry.Amount.x), least);
    part.Y = std::max(part.Y + strength * Random::Range(-entry.Amount.y, entry.Amount.y), least);
    return part;
}

void ImageZoom::Zoom(const Ref<ImageWithTexCoords>& image, float duration, const Rect& start, const Rect& dest)
{
    // Unlike a fade, this leaves the image as it is until the next Update applies the first step.
    m_Entries.push_back({Require(image), Started(duration), start, dest});
}

void ImageZoom::ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, const Rect& dest)
{
    Zoom(image, duration, Require(image).TextureCoordinate, dest);
}

void ImageZoom::ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, float zoomInX, float zoomInY)
{
    const Vector2 size = 1.0f / glm::max(Vector2(zoomInX, zoomInY), std::numeric_limits<float>::denorm_min());
    // Centres the part: zooms of 4 and 2 give a size of (0.25, 0.5) and a corner of (0.375, 0.25).
    // A zoom of 0.5 gives a size of 2 from -0.5, more than the whole texture.
    ZoomTo(image, duration, Rect{(1 - size.x) * 0.5f, (1 - size.y) * 0.5f, size.x, size.y});
}

void ImageZoom::ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, const Rect& pixels, bool inverseY)
{
    const std::shared_ptr<Texture>& texture = Require(image).Texture;
    if (!texture)
        throw std::invalid_argument("Invalid image.Texture");
    const Vector2 whole(texture->Width(), texture->Height());
    const Vector2 corner = pixels.Min() / whole;
    const Vector2 size = pixels.Size() / whole;
    // In a texture 256 pixels high, a Y of 192 becomes 0.75, or 0.25 with `inverseY`. The size is
    // the same either way.
    ZoomTo(image, duration, Rect{corner.x, inverseY ? 1 - corner.y : corner.y, size.x, size.y});
}

void ImageZoom::Update()
{
    Advance(m_Entries, [](const Entry& entry, bool isOver) {
        entry.Target->TextureCoordinate = isOver ? entry.To : Between(entry.From, entry.To, entry.Timer.Percent());
    });
}

}  // namespace Thalor::Framework::GUI
