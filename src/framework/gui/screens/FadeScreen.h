#pragma once

#include "framework/core/scenes/Fading.h"

namespace Thalor::Engine {
class Texture;
}

namespace Thalor::Framework::GUI {

/// Covers the screen with a texture, as opaque as the Fading on the same object says.
class FadeScreen : public StaticBehaviour {
public:
    std::shared_ptr<Texture> FadeTexture;
    Color TintColor = Color::White;
    int GUIDepth = 11;

    const Ref<Fading>& GetFading() const { return m_Fading; }

    void OnGui() override;

protected:
    void GetReferences() override;

private:
    Ref<Fading> m_Fading;
};

}  // namespace Thalor::Framework::GUI
