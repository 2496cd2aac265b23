#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/core/HitEventArgs.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Dynamics {

/// Hurts and pushes what is around it, once each time it is enabled; every collider in reach gets a hit of its own.
/// Build a pooled one inactive, or each copy goes off when the pool makes it.
class Explosion : public StaticBehaviour {
public:
    float Radius = 2;         ///< Full strength up to here,
    float FalloffRadius = 5;  ///< and none from here on.
    float Damage = 100;
    HitSource Source = HitSource::None;
    float Force = 0;
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
    Vector3 Offset{0, 0.2f, 0};  ///< From the object to the centre of the blast, in world axes.

    std::vector<std::string> IgnoreExplosion;         ///< Tags that it leaves alone.
    std::vector<std::string> IgnoreRaycast{"Glass"};  ///< Tags that cover does not protect.
    std::vector<std::string> IgnoreForce;             ///< Tags that it hurts but does not push.
    std::vector<Ref<Collider>> SelfColliders;         ///< Switched off during the blast.

    bool Raycast = false;  ///< Whether cover protects.
    LayerMask AffectedLayer = DefaultHitLayers;
    LayerMask BlockLayer = DefaultHitLayers;  ///< What counts as cover.

    virtual void ApplyExplosion();

protected:
    void OnEnable() override;

private:
    void Affect(Collider& collider, Vector3 center);
    bool IsCovered(const Collider& collider, Vector3 center, Vector3 point) const;

    /// Only the room in these is kept from one blast to the next.
    std::vector<Ref<Collider>> m_Reached;
    std::vector<Ref<Collider>> m_SwitchedOff;
};

}  // namespace Thalor::Framework::Dynamics
