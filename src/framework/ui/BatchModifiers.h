#pragma once

#include "engine/canvas/UiImage.h"

namespace Thalor::Framework::UI {

/// Copies one value to many elements when it is asked to.
class IBatchModifier {
public:
    virtual ~IBatchModifier() = default;
    virtual void Validate() = 0;
};

class BatchColorModifier : public Component, public IBatchModifier {
public:
    Engine::Color Color;
    std::vector<Ref<UiGraphic>> Graphics;

    void Validate() override;
};

class BatchSpriteModifier : public Component, public IBatchModifier {
public:
    std::shared_ptr<Engine::Sprite> Sprite;
    std::vector<Ref<UiImage>> Images;

    void Validate() override;
};

/// Copies the placement of its own element.
class BatchTransformModifier : public Component {
public:
    std::vector<Ref<RectTransform>> Transforms;
    bool Position = true;
    bool Rotation = true;
    bool Scale = true;

    void Validate();
};

}  // namespace Thalor::Framework::UI
