#pragma once

#include "engine/scene/Template.h"
#include "framework/cameras/CameraShakeParams.h"
#include "framework/core/HitEventArgs.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// A mark that points from the middle of the screen towards a hit, and fades. Its object has a Fading.
class HudDamageDirection : public Component {
public:
    /// Degrees counter-clockwise from straight up.
    void SetDirection(float angle);

protected:
    void Update() override;

private:
    Framework::TimeWatch m_TW;
};

/// Shows the player where a hit came from and how hard it was. The static functions do nothing in a scene without one.
class HudDamage : public Component {
public:
    Ref<Template> Prefab;  ///< Carries a HudDamageDirection.
    Ref<Framework::Fading> RedScreen;
    Ref<Framework::Fading> Blood;
    int MaxCount = 3;  ///< Marks, which are used in turn.
    /// Its first direction is turned towards each hit.
    std::shared_ptr<Framework::CameraShakeParams> Shake = std::make_shared<Framework::CameraShakeParams>();

    static void OnDamage(Vector3 position, const Framework::HitEventArgs& args);
    /// Splashes the screen once.
    static void ShowBlood();

    void Damage(Vector3 position, const Framework::HitEventArgs& args);

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// `direction` is on the screen, from its middle.
    void PointTowards(Vector2 direction);

    static inline Ref<HudDamage> s_Instance;
    std::vector<Ref<HudDamageDirection>> m_Damages;
    size_t m_Index = 0;
};

}  // namespace Thalor::Game
