#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework::GUI {

/// Draws a picture at the pointer in place of the system's cursor, which it hides for good. Its object starts
/// inactive, for a menu to switch on.
class GUICursor : public Component {
public:
    int GUIDepth = 12;
    std::shared_ptr<Texture> Normal;
    Vector2 Offset{32, 32};  ///< Pixels right and down, from the pointer to the picture's top left.

    void OnGui() override;

protected:
    void OnCreate() override;

    std::shared_ptr<Texture> m_CursorTexture;  ///< What is drawn; Normal at first.
};

}  // namespace Thalor::Framework::GUI
