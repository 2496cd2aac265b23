/*
 * Turns catalogue paths into assets: a sprite's path gains its folder and extension, while a
 * template's is looked up exactly as given.
 */
#include "game/core/Resources.h"

#include "engine/canvas/Sprite.h"
#include "engine/scene/Template.h"

namespace Thalor::Game {

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path)
{
    return Sprite::Load(fmt::format("textures/{}.png", path));
}

Template* Resources::LoadTemplate(std::string_view path)
{
    Template* found = Template::Find(path);
    if (!found)
        Log::Error("Can not load resource path: {}", path);
    return found;
}

}  // namespace Thalor::Game
