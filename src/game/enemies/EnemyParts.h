#pragma once

#include "engine/scene/Component.h"
#include "framework/core/HitEventArgs.h"

namespace Thalor::Game {

/// Pairs a bone of an enemy with the piece that stands for it once the body is torn apart.
class BodyPart : public Component {
public:
    Framework::HitBone Bone = Framework::HitBone::Hips;
};

/// The root of an enemy's body in pieces, each of them a rigid body.
class EnemyParts : public Component {
public:
    float MinTorque = -10;
    float MaxTorque = 10;
    float MinForce = 3;  ///< The impulse on each piece.
    float MaxForce = 10;
    bool ExplodeEnable = true;

    /// Puts each piece where its bone of `body` is, and flings it away from the hit.
    void Explode(const Framework::HitEventArgs& hit, std::span<BodyPart* const> body);
};

/// The first bone below `body`, depth first, with "spine" in its name in any case; null when there is none.
SceneObject* FindSpine(const SceneObject& body);

}  // namespace Thalor::Game
