/*
 * Names the scene layers in two forms, as plain indices and as masks built from them with MaskOf,
 * and then joins masks into the groups that queries use. Object tags are a separate set of
 * strings.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Game {

/// The layers of the game's scenes: `Layers::Indices::Ground` for an object, `Layers::Ground` for a query.
struct Layers {
    // An object is given one of these numbers, while a query takes a mask; passing an index where
    // a mask is expected would select the wrong layers. The numbers 3, 6 and 7 have no name here.
    struct Indices {
        static constexpr int Default = 0;
        static constexpr int TransparentFX = 1;
        static constexpr int Ignore_Raycast = 2;
        static constexpr int Water = 4;
        static constexpr int UI = 5;
        // A layer with a number of its own, not the absence of layers.
        static constexpr int None = 8;
        static constexpr int Ground = 9;
        static constexpr int Enemy = 10;
        static constexpr int EnemyCollider = 11;
        static constexpr int Navigation = 12;
        static constexpr int Collision = 13;
        static constexpr int PlayerBullet = 14;
        static constexpr int EnemyExplosionCollider = 15;
        static constexpr int PlayerCollider = 16;
        static constexpr int EnemyBullet = 17;
        static constexpr int CollisionShadow = 18;
    };

    // Each mask is derived from its index, so renumbering a layer above is enough to change both.
    // A new layer needs an entry in both lists.
    static constexpr LayerMask Default = MaskOf(Indices::Default);
    static constexpr LayerMask TransparentFX = MaskOf(Indices::TransparentFX);
    static constexpr LayerMask Ignore_Raycast = MaskOf(Indices::Ignore_Raycast);
    static constexpr LayerMask Water = MaskOf(Indices::Water);
    static constexpr LayerMask UI = MaskOf(Indices::UI);
    static constexpr LayerMask None = MaskOf(Indices::None);
    static constexpr LayerMask Ground = MaskOf(Indices::Ground);
    static constexpr LayerMask Enemy = MaskOf(Indices::Enemy);
    static constexpr LayerMask EnemyCollider = MaskOf(Indices::EnemyCollider);
    static constexpr LayerMask Navigation = MaskOf(Indices::Navigation);
    static constexpr LayerMask Collision = MaskOf(Indices::Collision);
    static constexpr LayerMask PlayerBullet = MaskOf(Indices::PlayerBullet);
    static constexpr LayerMask EnemyExplosionCollider = MaskOf(Indices::EnemyExplosionCollider);
    static constexpr LayerMask PlayerCollider = MaskOf(Indices::PlayerCollider);
    static constexpr LayerMask EnemyBullet = MaskOf(Indices::EnemyBullet);
    static constexpr LayerMask CollisionShadow = MaskOf(Indices::CollisionShadow);

    // PlayerRaycast below includes this group, so a layer added here also stops the player's aim.
    static constexpr LayerMask GroundAndCollision = Ground | Collision | CollisionShadow;
    // Leaves out the Enemy layer itself, which PlayerRaycast therefore adds by name.
    static constexpr LayerMask AllEnemyCollider = EnemyCollider | EnemyExplosionCollider;
    /// What the player's aim can rest on.
    static constexpr LayerMask PlayerRaycast = GroundAndCollision | Enemy | AllEnemyCollider;
};

namespace Tags {
// These are character pointers, so == between two of them compares addresses; compare the text
// instead.
inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Collision = "Collision";
}  // namespace Tags

}  // namespace Thalor::Game
