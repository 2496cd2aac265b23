#pragma once

#include "content/enemies/EnemyBody.h"
#include "engine/core/DataNode.h"
#include "engine/scene/SceneObject.h"

/// The enemies as they fight. Each function reads the type's entry of tactics.toml at once, throwing DataError, and
/// gives the builder of its template.
namespace Thalor::Content::Enemies {

ObjectBuilder Soldier(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Archer(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Wizard(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Hyena(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Giant(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Orc(Game::EnemyType type, const DataNode& tactics);
ObjectBuilder Dragon(Game::EnemyType type, const DataNode& tactics);

}  // namespace Thalor::Content::Enemies
