#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class Camera;
}

namespace Thalor::Game {

class Player;

/// Places the battle's main camera: behind the gun, fixed to the post, down the sight, or falling with the dead player.
class PlayerCamera : public Component {
public:
    float SwitchDuration = 1;  ///< Real seconds to the sight and back.
    float MaxYaw = 30;         ///< The gun's yaw at which the dynamic view has shifted sideways by MaxOffset.
    float MaxOffset = 1;       ///< Metres.
    float Fov = 60;
    float AimFov = 35;
    float DeadOffset = 0.12f;  ///< Metres that the dead view drifts forward.

    static Ref<PlayerCamera> Instance() { return s_Instance; }

    const Ref<Camera>& GetCamera() const { return m_Camera; }

    bool AimMode() const { return m_AimMode; }
    void SetAimMode(bool aim);
    /// While off, the camera stays where others put it.
    bool EnablePlayer() const { return m_EnablePlayer; }
    /// Switching it on glides from where the camera is to the player's view.
    void SetEnablePlayer(bool enable);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;

        static Pose At(const Transform& handle, Vector3 offset);
        Pose Towards(const Pose& other, float share) const;
    };

    Pose DeadView();
    Pose DynamicView() const;
    Pose StaticView() const;
    Pose GlideInto(const Pose& view) const;
    /// How far the view has gone to the sight, 0..1.
    float AimShare() const;
    float SidewaysShift() const;
    void RememberPose();

    static inline Ref<PlayerCamera> s_Instance;
    bool m_EnablePlayer = false;
    Framework::Lerp m_Fov;
    Framework::TimeWatch m_LerpEnable;  ///< From m_LastAlive to the player's view.
    Framework::TimeWatch m_LerpTarget;  ///< Between two of the player's views.
    Ref<Player> m_Player;
    Pose m_LastAlive;
    Framework::TimeWatch m_DeadOffset;
    bool m_Dead = false;
    Ref<Camera> m_Camera;
    bool m_AimMode = false;
};

}  // namespace Thalor::Game
