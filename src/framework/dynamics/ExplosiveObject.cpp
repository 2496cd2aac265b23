#include "framework/dynamics/ExplosiveObject.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/EventManager.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Dynamics {

namespace CacheManager = Managers::CacheManager;

void ExplosiveObject::GetReferences()
{
    Explosive::GetReferences();
    Health = GetObject().Get<Framework::Health>();
    if (!Health)
        Log::Warning("ExplosiveObject needs a Health component on its own scene object to work");
}

void ExplosiveObject::OnCreate()
{
    Explosive::OnCreate();
    if (FirePositions.empty())
        FirePositions.emplace_back(GetTransform());
    if (Health)
        Health->HealthChange.Add(this, &ExplosiveObject::Health_HealthChange);
    if (Events())
        Events()->Cached.Add(this, &ExplosiveObject::MakeIntact);
    MakeIntact();
}

void ExplosiveObject::OnDestroy()
{
    ShowPieces(true);
    Explosive::OnDestroy();
}

void ExplosiveObject::MakeIntact()
{
    if (Health)
        Health->RegenerateSpeed = 0;
    m_ReachThreshold = false;
    PutOutFire();
    ShowPieces(false);
}

void ExplosiveObject::Health_HealthChange()
{
    if (m_ReachThreshold || Health->CurrentHealth() > FireHealthThreshold)
        return;
    m_ReachThreshold = true;
    Health->RegenerateSpeed = -std::abs(FireDamageSpeed);
    Health->SetEnabled(true);
    for (const Ref<Transform>& place : FirePositions)
        if (FireTemplate && place)
            m_DamageFireInstances.emplace_back(CacheManager::Spawn(FireTemplate, place->Position(), place->Rotation()));
}

void ExplosiveObject::Events_Die(Object* sender)
{
    Explosive::Events_Die(sender);
    for (int i = 0; i < SpreadCount && !SpreadObjects.empty(); ++i)
        SpawnSpreadObject(SpreadObjects[size_t(Utility::RandomIndex(SpreadObjects.size()))]);
    PutOutFire();
    ShowPieces(true);
}

void ExplosiveObject::SpawnSpreadObject(const Ref<Template>& debris)
{
    const Vector3 center = GetTransform().Position();
    const SceneObject* piece = CacheManager::Spawn(debris, center + Random::OnUnitSphere() * SpreadOffset);
    if (auto* body = piece ? piece->Get<Rigidbody>() : nullptr)
        body->AddExplosionForce(ExplosionForce, center, ExplosionRadius, UpwardsModifier);
}

void ExplosiveObject::PutOutFire()
{
    for (const Ref<SceneObject>& fire : m_DamageFireInstances)
        CacheManager::DestroyCache(fire);
    m_DamageFireInstances.clear();
}

void ExplosiveObject::ShowPieces(bool shown)
{
    for (const Ref<SceneObject>& piece : ExplodedObjects)
        if (piece)
            piece->SetActive(shown);
}

}  // namespace Thalor::Framework::Dynamics
