#pragma once

#include "engine/scene/Template.h"
#include "game/enemies/RangedEnemyController.h"

namespace Thalor::Game {

class EnemySound;
class WizardFly;

/// Casts magic on its way in and moves after every cast. A hit may make it sink and come up elsewhere.
class WizardController : public RangedEnemyController {
public:
    Ref<Framework::Weapons::Weapon> Magic;
    Ref<Template> BulletPreview;           ///< Hangs at the muzzle during a cast.
    Ref<SceneObject> BulletPreviewObject;  ///< A child that is on during a cast; a DelayDisable lets it linger.
    Ref<Template> BulletLigh;              ///< The flash of the shot.
    float DownChance = 0.1f;               ///< For each hit.
    bool IsShooting = false;

    /// Starts the cast animation, whose events call Shoot and EndShoot.
    void StartShoot();
    void Shoot();
    void EndShoot() { IsShooting = false; }
    void DisableBulletPreview();
    /// Round the player when it is near its stop distance, else on along its path.
    void Reposition();

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Events_Die(Object* sender) override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;
    void Expose(Exposed& members) override;

private:
    Vector3 MuzzlePosition() const;
    void ReleasePreview();

    Ref<EnemySound> m_Sound;
    Ref<WizardFly> m_WizardFly;
    Ref<SceneObject> m_BulletPreview;
};

class WizardBehavior : public RangedEnemyBehavior {
public:
    struct StateNames : WalkerBehavior::StateNames {
        static constexpr std::string_view Hit = "Hit";
    };

    const Ref<WizardController> Wizard;

    explicit WizardBehavior(WizardController& wizard) : RangedEnemyBehavior(wizard), Wizard(wizard) {}

protected:
    StateList CreateTree(TreeBuilder& tree) override;
    /// A wizard sets itself going.
    Action& Walk(TreeBuilder& tree, std::string name) override;
};

}  // namespace Thalor::Game
