#pragma once

#include <memory>
#include <string_view>

namespace Thalor::Engine {
struct Sprite;
class Template;
}  // namespace Thalor::Engine

/// What the catalogue names by resource path.
namespace Thalor::Game::Resources {

/// "Equipments/Armor1" is the picture textures/Equipments/Armor1.png.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);
/// Null, with a logged error, when nothing is defined under the path.
Template* LoadTemplate(std::string_view path);

}  // namespace Thalor::Game::Resources
