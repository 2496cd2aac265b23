#include "game/battle/weapons/PlayerBullets.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/Utility.h"
#include "game/battle/hud/PlayerText.h"
#include "game/core/GameDatabase.h"
#include "game/core/Layers.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

bool Barrel::IsCollisionAccepted(const Engine::Collider& other) const
{
    return other.GetObject().Tag == Tags::Enemy;
}

void LineBullet::StartJourney()
{
    StraightLineBullet::StartJourney();
    const Vector3 start = GetTransform().Position();
    const Vector3 end = start + Direction * Range;
    auto& line = GetObject().Require<LineRenderer>();
    line.UseWorldSpace = true;
    line.Positions = {start, end};
    if (EndMark)
        EndMark->SetPosition(end);
}

void RailGunBigBullet::StartJourney()
{
    StraightLineBullet::StartJourney();
    if (!RaycastDestination)
        return;
    GetTransform().SetPosition(*RaycastDestination);
    OnDie(nullptr);
}

/// It ends where the ray hit without touching anything there, so, unlike a bullet with a body that only ran out of
/// life, it bursts even when it has a collider.
Ref<Template> RailGunBigBullet::GetExplosion(const Engine::Collider* /*collider*/)
{
    if (!RaycastDestination || Explosions.empty())
        return nullptr;
    return Explosions[size_t(Framework::Utility::RandomIndex(Explosions.size()))];
}

void BigBulletExplosion::OnEnable()
{
    PlayerText::BigExploded();
    if (!m_IsLoaded)
        LoadDamage();
    Explosion::OnEnable();
}

void BigBulletExplosion::LoadDamage()
{
    const int weaponId = SaveGame::MyInstance()->GetProfile().SelectedWP;
    if (const auto* weapon = GameDatabase::Instance()->Find<WeaponEntity>(weaponId)) {
        Damage = weapon->BigBullet().Damage;
        m_IsLoaded = true;
    }
}

}  // namespace Thalor::Game
