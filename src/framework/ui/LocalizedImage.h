#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/ui/LocalizedWidget.h"

namespace Thalor::Framework::UI {

/// Chooses a sprite for each language.
class LocalizedImage : public LocalizedWidget<UiImage, LocalizedKind::Image> {
public:
    struct ImageData {
        Framework::Language Language = Framework::Language::English;
        std::shared_ptr<Sprite> Image;
    };

    std::shared_ptr<Sprite> Default;  ///< For a language without an entry.
    std::vector<ImageData> Images;

    void UpdateImage(bool force) { Adapt(force); }

protected:
    void Apply(UiImage& image) override { image.Sprite = Choose(Images, &ImageData::Image, Default); }
};

}  // namespace Thalor::Framework::UI
