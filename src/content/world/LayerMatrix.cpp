#include "content/world/LayerMatrix.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"

namespace Thalor::Content {

using Game::Layers;

namespace {

/// Every layer of one side touches every layer of the other.
struct Contact {
    LayerMask One;
    LayerMask Other;
};

constexpr LayerMask Bodies = Layers::Default | Layers::Enemy | Layers::EnemyCollider;
constexpr LayerMask Debris = Layers::TransparentFX | Layers::Ignore_Raycast;
constexpr LayerMask Bullets = Layers::PlayerBullet | Layers::EnemyBullet;

/// No other pairs touch: enemies pass through each other, nobody is struck by their own side's shots, and the
/// colliders that blasts look for are there for queries alone.
constexpr std::array Contacts{
    Contact{Layers::GroundAndCollision, Bodies | Debris | Bullets},
    Contact{Layers::Default, Bodies},
    Contact{Layers::PlayerBullet, Layers::EnemyCollider},
    Contact{Layers::PlayerCollider, Bodies | Layers::EnemyBullet},
};

bool Touch(LayerMask a, LayerMask b)
{
    return std::ranges::any_of(Contacts, [&](const Contact& contact) {
        return ((contact.One & a) && (contact.Other & b)) || ((contact.One & b) && (contact.Other & a));
    });
}

}  // namespace

void ApplyLayerMatrix()
{
    constexpr int LayerCount = std::numeric_limits<LayerMask>::digits;
    for (int a = 0; a < LayerCount; ++a)
        for (int b = a; b < LayerCount; ++b)
            Physics::SetLayersCollide(a, b, Touch(MaskOf(a), MaskOf(b)));
}

}  // namespace Thalor::Content
