#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Modules {

/// Holds its object, relative to its parent, in the pose that it had when this was enabled.
class FreezeTransform : public Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Vector3 m_Position{};
    Quaternion m_Rotation{};
    Vector3 m_Scale{1};
};

}  // namespace Thalor::Framework::Modules
