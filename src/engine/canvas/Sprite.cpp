/*
 * Resolves an asset name to a sprite, either from an atlas or made of a whole texture and cached
 * here.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/SpriteAtlas.h"
#include "engine/platform/Assets.h"
#include "engine/render/Texture.h"

namespace Thalor::Engine {

std::shared_ptr<Sprite> Sprite::Load(std::string_view asset)
{
    // The returned pointer is a copy, so the sprite does not depend on the atlas staying loaded.
    if (const size_t mark = asset.rfind('#'); mark != std::string_view::npos)
        return Assets::Load<SpriteAtlas>(asset.substr(0, mark))->Find(asset.substr(mark + 1));

    std::shared_ptr<void>& entry = Assets::CacheEntry(typeid(Sprite), asset);
    // The cache holds untyped pointers; the Sprite type in the key is what makes the cast below
    // right.
    if (!entry) {
        const std::shared_ptr<Engine::Texture> texture = Assets::Load<Engine::Texture>(asset);
        texture->SetWrap(TextureWrap::Clamp);
        entry = FromTexture(texture);
    }
    return std::static_pointer_cast<Sprite>(entry);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Engine::Texture> texture)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // Must come before the move, which empties `texture`.
    sprite->Size = {texture->Width(), texture->Height()};
    sprite->Texture = std::move(texture);
    sprite->Texture->IgnoresTextureLimit = true;
    return sprite;
}

}  // namespace Thalor::Engine
