#pragma once

// What animates the LineRenderer on its own object: fuses and beams.

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class LineRenderer;
}

namespace Thalor::Framework::Weapons {
class Weapon;
}

namespace Thalor::Game {

/// Shows a share of its line's length, from the first point on.
class LineWrapper : public Component {
public:
    Vector3 EndPosition{};  ///< Where the part that is shown ends.

    /// 0..1.
    float Value() const { return m_Value; }
    void SetValue(float value);
    void Rebuild();

protected:
    void OnCreate() override;

private:
    struct PointInfo {
        Vector3 Position;
        float Distance;  ///< Along the line, from its first point.
        float DistanceToPrevious;
    };

    Ref<LineRenderer> m_Line;
    std::vector<PointInfo> m_Points;
    float m_Value = 1;
};

/// A fuse that burns down its LineWrapper while the weapon's WeaponLoopSound winds up, and is whole again after.
class WeaponFuze : public Framework::DynamicBehaviour {
public:
    Ref<Framework::Weapons::Weapon> Weapon;
    Ref<SceneObject> Particle;  ///< The spark: a child of this object.

protected:
    void OnCreate() override;
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

private:
    void Weapon_FireStarted();

    Ref<LineWrapper> m_Wrapper;
    Framework::TimeWatch m_Life;
    float m_Duration = 0;
};

/// Widens its line from next to nothing, each time it is enabled.
class LineWidthAnim : public Component {
public:
    float Duration = 2.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    Ref<LineRenderer> m_Line;
    float m_FullWidth = 1;
    Framework::Lerp m_Width;
};

}  // namespace Thalor::Game
