#pragma once

#include "engine/canvas/Edges.h"

#include <memory>
#include <string_view>

namespace Thalor::Engine {

class Texture;

/// A named part of a texture.
struct Sprite {
    std::shared_ptr<Engine::Texture> Texture;
    Rect Uv{0, 0, 1, 1};  ///< 0..1 from the texture's bottom left.
    Vector2 Size;         ///< Its natural size, in canvas units.
    Edges Border;         ///< What keeps its size when the sprite is drawn sliced, in canvas units.

    /// "textures/ui/kit.toml#panel" is a sprite of an atlas, "textures/ui/logo.png" a whole picture. Each is loaded
    /// once per run. What is missing or damaged is logged and gets a stand-in.
    static std::shared_ptr<Sprite> Load(std::string_view asset);

    /// The whole texture, a pixel to the unit. None for no texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Engine::Texture> texture);
};

}  // namespace Thalor::Engine
