#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Engine {
class Camera;
class Texture;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Dynamics {

/// Marks its object's place on the screen with an icon, or, when that is out of view, points to it from the edge.
class ExplosionUIIndicator : public DynamicBehaviour {
public:
    /// In the GUI pass's coordinates.
    struct Layout {
        Rect Icon;
        std::optional<Rect> Arrow;
        float ArrowRotation = 0;  ///< Degrees.
        Color Tint{0, 0, 0, 0};
    };

    std::shared_ptr<Texture> Explosion;  ///< The icon.
    std::shared_ptr<Texture> Arrow;
    Color NearColor{1, 0, 0, 1};
    Color FarColor{1, 1, 1, 1};  ///< From MaxDistance on.
    float MaxDistance = 50;
    float SizeFactor = 0.1f;

    /// Where distances are measured from: the main camera, unless overridden.
    virtual Vector3 PlayerPosition() const;
    const Layout& CurrentLayout() const { return m_Layout; }

    void OnGui() override;

protected:
    void Update() override;

private:
    Vector2 ScreenPosition(const Camera& camera) const;

    Layout m_Layout;
};

}  // namespace Thalor::Framework::Dynamics
