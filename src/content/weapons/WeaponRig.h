#pragma once

#include "content/weapons/Shots.h"

namespace Thalor::Engine {
class Model;
}
namespace Thalor::Framework::Managers {
class CacheGroup;
}
namespace Thalor::Framework::Weapons {
class Weapon;
class WeaponProjectile;
}  // namespace Thalor::Framework::Weapons
namespace Thalor::Game {
class BulletEntity;
class GunnerWeapon;
class Player;
class WeaponEntity;
}  // namespace Thalor::Game

namespace Thalor::Content {

/// What sets one weapon apart, short of its moving pieces.
struct WeaponDesign {
    int EntityId;
    std::string Name;  ///< Of its models and sounds.
    Shots::Style Silver;
    Shots::Style Golden;
    Shots::Style Big;
    float Kick;                ///< Metres that a shot throws it back; the view shakes in proportion.
    bool IsAutomatic = false;  ///< Fed by a belt, where the others are loaded for each shot.
    /// Sounds that play out before the main gun and the big one fire; empty for none.
    std::string WindUp{};
    std::string BigWindUp{};
};

/// Builds what all battle weapons have in common: the model, the player, the three guns with their sounds, pools and
/// recoil, the sights, and the gold and ice finishes. It lives only while its template's builder runs.
class WeaponRig {
public:
    WeaponRig(SceneObject& root, const WeaponDesign& design);

    const WeaponDesign& Design() const { return m_Design; }
    const Model& GetModel() const { return *m_Model; }
    /// Of the model.
    SceneObject& Node(std::string_view name) const { return m_Root.RequireDescendant(name); }
    Game::Player& GetPlayer() const { return *m_Player; }
    Game::GunnerWeapon& Gun() const;
    Framework::Weapons::Weapon& BigGun() const;

private:
    SceneObject& AddGunObject(std::string name);
    void AddMainGun();
    void AddBigGun();
    void AddBarrelShooter();
    void AddSights();
    void AddFinishes();

    /// `inFlight` is how many can be on their way at once.
    Framework::Weapons::WeaponProjectile& AddProjectile(Framework::Weapons::Weapon& gun, std::string_view spawnPoint,
                                                        Template& bullet, const Shots::Style& style, int inFlight);
    void AddRound(const std::string& kind, const Shots::Style& style, const Game::BulletEntity& figures);
    void AimThrowsOf(Framework::Weapons::Weapon& gun, bool followsPitch) const;
    void AddKick(Framework::Weapons::Weapon& gun, float kick, float seconds);

    SceneObject& m_Root;
    const WeaponDesign& m_Design;
    const Game::WeaponEntity& m_Entity;
    std::shared_ptr<Model> m_Model;
    Game::Player* m_Player = nullptr;
    Framework::Managers::CacheGroup* m_Pools = nullptr;
};

}  // namespace Thalor::Content
