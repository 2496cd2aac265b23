/*
 * Instantiates a health bar from a template at the start and ties it to this enemy's health, head
 * and colour; without a template or a head there is no bar.
 */
#include "game/enemies/EnemyHealthHud.h"

#include "framework/core/health/Health.h"
#include "game/battle/hud/HealthHud.h"
#include "game/core/catalogue/EnemyEntity.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

void EnemyHealthHud::Start()
{
    if (!Prefab || !Head)
        return;
    SceneObject& copy = Prefab->Instantiate();
    auto* bar = copy.Get<HealthHud>();
    // The copy is already in the scene by now, so it is destroyed again, or it would stay there
    // tied to no enemy.
    if (!bar) {
        Log::Error("The health bar template '{}' is invalid: it has no HealthHud", Prefab->Path());
        return copy.Destroy();
    }
    bar->SetHealth(GetObject().Require<Framework::Health>(), Head, Offset);
    bar->Fill->Color = GetObject().Require<EnemyController>().Record().HudColor;
}

}  // namespace Thalor::Game
