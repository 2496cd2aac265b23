#pragma once

#include "framework/cameras/CameraShakeParams.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Framework {

struct CameraShakeEventArgs {
    std::shared_ptr<CameraShakeParams> Shake;
    Vector3 Source;
};

/// Shakes the camera on its object. The camera is displaced only while it draws, so nothing else ever sees it move.
class CameraShake : public DynamicBehaviour {
public:
    /// Every camera shake that has started listens to this.
    static inline StaticEvent<Object*, const CameraShakeEventArgs&> ShakeAll;

    Ref<Transform> RelativeTo;  ///< Where the distance to a shake's source is taken from; the camera when empty.
    bool RealTime = true;
    bool Disable = false;  ///< Ignores ShakeAll. Shake itself still works.

    /// Asks every camera to shake for something that happened at `source`.
    static void RaiseShakeAll(Object* sender, std::shared_ptr<CameraShakeParams> shakeInfo, Vector3 source);

    /// Starts the shake, validating `shakeInfo` in place. One that is null, outranked or out of range leaves a running
    /// shake as it is; so does one without directions, which throws std::invalid_argument.
    virtual void Shake(const std::shared_ptr<CameraShakeParams>& shakeInfo, Vector3 sourceOfShake);
    void ForceStop();

protected:
    void Start() override;
    void UnhookEvents() override;
    void Update() override;
    void OnBeforeRender() override;
    void OnAfterRender() override;

private:
    /// The three parts of one swing.
    enum class Phase : uint8_t { Out, Across, Home };

    struct LocalPose {
        Vector3 Position;
        Quaternion Rotation;
    };

    void CameraShake_ShakeAll(Object* sender, const CameraShakeEventArgs& args);
    float DistanceFactor(const CameraShakeParams& shakeInfo, Vector3 source);
    void BeginNextPhase();
    void MoveTo(Vector3 displacement, float roll, float duration);
    void Settle();

    std::shared_ptr<CameraShakeParams> m_Params;
    Lerp3 m_Displacement;
    Lerp m_Roll;
    TimeWatch m_ShakeTW;
    TimeWatch m_PhaseTW;
    TimeWatch m_DisableTW;
    Phase m_NextPhase = Phase::Out;
    size_t m_SwingCount = 0;
    Vector3 m_Direction{};
    float m_DistanceFactor = 1;
    std::optional<LocalPose> m_RestPose;  ///< Held only while the camera draws.
};

}  // namespace Thalor::Framework
