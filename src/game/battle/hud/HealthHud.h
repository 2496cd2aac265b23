#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/health/Health.h"

namespace Thalor::Game {

/// A health bar that floats over a character and faces the camera. It removes itself when the character is gone.
class HealthHud : public Framework::StaticBehaviour {
public:
    Ref<SceneObject> Content;  ///< Hidden at zero health.
    Ref<UiImage> Fill;

    /// Only the offset's height counts.
    void SetHealth(Ref<Framework::Health> health, Ref<Transform> refrence, Vector3 offset);

protected:
    void LateUpdate() override;

private:
    void UpdateFill();
    void Follow();

    Ref<Framework::Health> m_Health;
    Vector3 m_Offset;
    Ref<Transform> m_RefrenceTransform;
};

}  // namespace Thalor::Game
