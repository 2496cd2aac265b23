#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Game {

class EnemyFootStep;

/// Carries the figure that introduces a new enemy across the stage.
class EnemyPreviewController : public Component {
public:
    float Duration = 5;  ///< Seconds.
    float Offset = 0;    ///< Metres above the line.

    void Go(Vector3 position1, Vector3 position2, Vector3 eulers);
    /// Told when its name comes up.
    virtual void ShowName() {}

protected:
    void Update() override;

private:
    Framework::Lerp3 m_Position;
};

/// Its footsteps die away under the name.
class GiantPreviewController : public EnemyPreviewController {
public:
    void ShowName() override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Framework::Lerp m_Volume;
    Ref<EnemyFootStep> m_FootStep;
};

}  // namespace Thalor::Game
