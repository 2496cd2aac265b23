/*
 * Puts blood on the ground under bodies and on the screen. Spawn only picks the target and starts
 * a timer; PhysicsUpdate places the pool once the delay is over, and OnDestroy gives it back.
 */
#include "game/enemies/effects/Blood.h"

#include "engine/physics/Physics.h"
#include "engine/render/QualitySettings.h"
#include "framework/core/Utility.h"
#include "framework/core/math/MathHelper.h"
#include "framework/managers/CacheManager.h"
#include "game/battle/hud/HudDamage.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyParts.h"

namespace Thalor::Game {

using namespace Framework;

void GroundBloodSpawner::Spawn()
{
    if (m_Blood)
        return;
    if (const auto* enemy = GetObject().Get<EnemyController>(); enemy && enemy->FireTarget)
        Target = enemy->FireTarget;
    m_TW.Begin(Delay);
    // PhysicsUpdate has to run for the timer to be noticed.
    SetEnabled(true);
    if (Target)
        return;
    if (const SceneObject* spine = FindSpine(GetObject()))
        Target = spine->GetTransform();
}

void GroundBloodSpawner::OnEnable()
{
    // Levels count from 0, so with 6 of them the best is 5.
    constexpr int BestQuality = QualitySettings::LevelCount - 1;

    GlobalSettings& global = *GlobalSettings::MyInstance();
    if (SpawnOnAwake && global.Violence() && global.GetSettings().QualityLevel == BestQuality) {
        Target = GetTransform();
        Spawn();
    }
}

void GroundBloodSpawner::PhysicsUpdate()
{
    constexpr float RayLift = 2;
    constexpr float RayLength = 5;
    constexpr float SteepestNormal = 0.8f;

    if (!Target || !m_TW.IsEnabledAndOver())
        return;
    // Ending the timer before the ray makes this a single try: if no fitting ground is found, only
    // another Spawn tries again.
    m_TW.End();
    // The ray starts 2 metres above the target, in case that has sunk into the ground, and reaches
    // 3 metres below it.
    const auto ground = Physics::Raycast({Target->Position() + Axis::Up * RayLift, -Axis::Up}, RayLength,
                                         Layers::Ground, QueryTriggers::Ignore);
    // The normal's y is the cosine of the slope, so 0.8 lets through ground tilted by up to about
    // 37 degrees.
    if (Prefabs.empty() || !ground || ground->Normal.y <= SteepestNormal)
        return;
    // An empty entry in Prefabs leaves no pool.
    if (const Ref<Template>& pool = Prefabs[size_t(Utility::RandomIndex(Prefabs.size()))])
        m_Blood = Managers::CacheManager::Spawn(pool, ground->Point + GroundOffset, {});
}

void GroundBloodSpawner::OnDestroy()
{
    Managers::CacheManager::DestroyCache(m_Blood);
}

void ScreenBlood::OnEnable()
{
    if (MathHelper::HorizontalMagnitude(GetTransform().Position()) < Distance)
        HudDamage::ShowBlood();
}

}  // namespace Thalor::Game
