#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Game {

/// Eases an extra turn onto an animated bone, and off again.
class BoneOffset : public Component {
public:
    Ref<Transform> Bone;
    Vector3 Offset;         ///< Euler angles.
    float Duration = 0.5f;  ///< Seconds.

    void EnableOffset();
    void DisableOffset();

protected:
    void LateUpdate() override;

private:
    Framework::Lerp3 m_Value;
    Framework::TimeWatch m_DisableTW;
    bool m_IsOffsetEnabled = false;
};

}  // namespace Thalor::Game
