#pragma once

#include "framework/dynamics/Explosion.h"
#include "framework/weapons/RaycastBullet.h"

namespace Thalor::Game {

class ArrowBullet : public Framework::Weapons::RaycastBullet {};

/// The thrown barrel: it rolls and lies until it touches an enemy.
class Barrel : public Framework::Weapons::Bullet {
protected:
    /// The base asks this about solid contacts too.
    bool IsCollisionAccepted(const Engine::Collider& other) const override;
};

/// Draws its whole way at once, with the LineRenderer on its object.
class LineBullet : public Framework::Weapons::StraightLineBullet {
public:
    Ref<Transform> EndMark;  ///< Put where the line ends, when there is one.

    void StartJourney() override;
};

/// Bursts at once where the weapon's ray hit. One that hit nothing flies its range and leaves no explosion.
class RailGunBigBullet : public Framework::Weapons::StraightLineBullet {
public:
    void StartJourney() override;

protected:
    Ref<Template> GetExplosion(const Engine::Collider* collider) override;
};

/// An explosion with the damage of the selected weapon's big bullet, which it looks up once.
class BigBulletExplosion : public Framework::Dynamics::Explosion {
protected:
    void OnEnable() override;

private:
    void LoadDamage();

    bool m_IsLoaded = false;
};

}  // namespace Thalor::Game
