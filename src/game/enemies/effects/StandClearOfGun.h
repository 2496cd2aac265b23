#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "game/battle/player/GunReach.h"

namespace Thalor::Engine {
class CapsuleCollider;
}

namespace Thalor::Framework {
class AnimatorRagdoller;
}

namespace Thalor::Game {

class WalkerEnemyController;

/// Keeps a walker that fights at the post out of the weapon the player holds (GunReach): its walk ends Gap beyond the
/// weapon's reach (its stop distance grows by what it needs to brake), and its blow is made long enough to land from
/// there. Whatever part of it still comes within the
/// reach, in a lunge, a blow, a fall or a ragdoll's tumble, slides the whole body outwards as far as it takes, after
/// animation and physics have placed it and before it is drawn.
class StandClearOfGun : public Component {
public:
    float Gap = 1;  ///< Metres from the edge of the weapon's reach to where the walk ends.
    /// The blow's volume, reaching forward from its object to the post; its length is set here, its radius kept.
    Ref<CapsuleCollider> Blow;
    float BlowRadius = 1;  ///< Metres.

    /// Metres from the post at which the walk ends: Gap beyond the weapon (beyond nothing while none is held), and
    /// never on the ring of attack points, where a walk that has not stopped by then would end.
    float StopDistance() const { return std::max(m_Gun.Radius + Gap, m_Ring + BeyondRing); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr float BeyondRing = 0.5f;  ///< Metres.

    void Measure();
    /// Moves the whole body by so much; a ragdoll's bodies are moved one by one, as physics holds them.
    void Shift(Vector3 offset);
    /// Keeps the corner of the bone's box that lies deepest within the reach, and the way out from it.
    void DeepestCorner(const SkinnedMeshRenderer::BoneBox& bone, Vector3 post, float& deepest, Vector3& outwards) const;

    Ref<WalkerEnemyController> m_Controller;
    Ref<Framework::AnimatorRagdoller> m_Ragdoller;
    std::vector<Ref<SkinnedMeshRenderer>> m_Skins;
    GunReach::Extent m_Gun;
    float m_Ring = 0;  ///< Radius of the ring of attack points.
    std::vector<SkinnedMeshRenderer::BoneBox> m_Boxes;
};

}  // namespace Thalor::Game
