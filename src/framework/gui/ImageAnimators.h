#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/gui/controls/Image.h"

namespace Thalor::Framework::GUI {

// Each of these runs any number of animations on game time, stands still while the game is paused, and forgets an
// image that is gone. A null image throws std::invalid_argument.

/// Moves the alpha of an image's tint.
class ImageFading : public DynamicBehaviour {
public:
    void Fade(const Ref<IImage>& image, float duration, float sourceAlpha, float destAlpha);
    void FadeIn(const Ref<IImage>& image, float duration) { Fade(image, duration, 0, 1); }
    void FadeOut(const Ref<IImage>& image, float duration) { Fade(image, duration, 1, 0); }

protected:
    void Update() override;

private:
    struct Entry {
        Ref<IImage> Target;
        TimeWatch Timer;
        float From;
        float To;
    };

    std::vector<Entry> m_Entries;
};

/// Jitters the part of its texture that an image shows.
class ImageShake : public DynamicBehaviour {
public:
    bool UseInitialTexCoords = true;  ///< Round where it began; otherwise it wanders.
    bool NegativeTexCoords = false;

    /// It dies away over the last `fadeout` seconds. With `saveTexCoords` it ends where it began.
    void Shake(const Ref<ImageWithTexCoords>& image, float duration, Vector2 shakeAmount, bool saveTexCoords,
               float fadeout);

protected:
    void LateUpdate() override;

private:
    struct Entry {
        Ref<ImageWithTexCoords> Target;
        TimeWatch Timer;
        Rect Initial;
        Vector2 Amount;
        float FadeOut;
        bool Restores;
    };

    Rect Shaken(const Entry& entry) const;

    std::vector<Entry> m_Entries;
};

/// Moves the part of its texture that an image shows, to zoom or to pan.
class ImageZoom : public DynamicBehaviour {
public:
    void Zoom(const Ref<ImageWithTexCoords>& image, float duration, const Rect& start, const Rect& dest);

    // These start from what the image shows now.
    void ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, const Rect& dest);
    /// A zoom of 2 ends on the middle half of the texture.
    void ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, float zoomInX, float zoomInY);
    /// In the texture's pixels. With `inverseY`, the lower edge is measured from the top.
    void ZoomTo(const Ref<ImageWithTexCoords>& image, float duration, const Rect& pixels, bool inverseY);

protected:
    void Update() override;

private:
    struct Entry {
        Ref<ImageWithTexCoords> Target;
        TimeWatch Timer;
        Rect From;
        Rect To;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace Thalor::Framework::GUI
