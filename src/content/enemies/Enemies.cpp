/*
 * Defines the templates for the types in AllEnemyTypes and lists the pools for their hits, shots
 * and other effects. Fighter picks a builder by the type's kind, and each type gets three
 * templates under its name: the fighter, its pieces and a preview.
 */
#include "content/enemies/Enemies.h"

#include "content/catalogue/Tuning.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/Fighters.h"
#include "content/enemies/Figures.h"
#include "framework/managers/CacheGroup.h"

namespace Thalor::Content {
namespace {

using namespace Enemies;

ObjectBuilder Fighter(Game::EnemyType type, const DataNode& tactics)
{
    switch (KindOf(type)) {
    case Kind::Soldier: return Soldier(type, tactics);
    case Kind::Archer: return Archer(type, tactics);
    case Kind::Wizard: return Wizard(type, tactics);
    case Kind::Hyena: return Hyena(type, tactics);
    case Kind::Giant: return Giant(type, tactics);
    case Kind::Orc: return Orc(type, tactics);
    // Takes every kind not listed above, so a new kind without its own case would be built as a
    // dragon.
    default: return Dragon(type, tactics);
    }
}

}  // namespace

void DefineEnemyTemplates()
{
    const DataNode tactics = Tuning::Load("tactics");
    for (const Game::EnemyType type : Game::AllEnemyTypes) {
        const std::string_view name = NameOf(type);
        // The tactics are gone once this function returns, so a builder that runs later must hold
        // its own copy of what it needs.
        Template::Define(fmt::format("Enemies/{}", name), Fighter(type, tactics[name]));
        Template::Define(fmt::format("EnParts/{}", name), [type](SceneObject& root) { BuildPieces(root, type); });
        Template::Define(fmt::format("EnPreview/{}", name), [type](SceneObject& root) { BuildPreview(root, type); });
    }
}

void BuildEnemyPools(SceneObject& pools)
{
    auto& caches = pools.Add<Framework::Managers::CacheGroup>().Caches;
    // Replaces the whole list instead of adding to it.
    caches = {{DryHit(), 12},   {BloodyHit(), 12},    {BloodBurst(), 2}, {BloodPool(), 6},
              {Arrow(), 6},     {FireballBurst(), 3}, {Fireball(), 4},   {OrcCrash(), 2},
              {MagicBolt(), 4}, {MagicCharge(), 4},   {MagicFlash(), 4}};
}

}  // namespace Thalor::Content
