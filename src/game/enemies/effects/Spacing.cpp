/*
 * Two small rules of spacing: one steps an object away from the player late in each frame, the
 * other turns collisions off once, at creation.
 */
#include "game/enemies/effects/Spacing.h"

#include "engine/physics/Collider.h"
#include "framework/core/math/MathHelper.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

void KeepPlayerDistance::LateUpdate()
{
    const Ref<Actor> player = ActorManager::MainActor();
    if (!player)
        return;
    const Vector3 position = GetTransform().Position();
    Vector3 outwards = Framework::MathHelper::HorizontalDirection(player->GetTransform().Position(), position);
    const float distance = Framework::MathHelper::NormalizeAndMagnitude(outwards);
    // The step is a whole Distance: with 2, from 1.5 away to 3.5. Right on the player's spot there
    // is no way outwards, so it steps backwards.
    if (distance < Distance)
        GetTransform().SetPosition(position + (distance > 0 ? outwards : -GetTransform().Forward()) * Distance);
}

void IgnoreCollider::OnCreate()
{
    auto* own = GetObject().Get<Collider>();
    for (const Ref<Collider>& other : Ignores)
        if (own && other)
            own->IgnoreCollision(*other);
}

}  // namespace Thalor::Game
