#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Engine {
class Camera;
}

namespace Thalor::Framework::Modules {

/// Makes an endless row along x out of its children, by moving pieces from one end to the other as the main camera
/// passes. The pieces must cover the view and two pieces more.
class ObjectWrapper2D : public DynamicBehaviour {
public:
    float Distance = 5;  ///< From the camera, where the view's width is measured.
    float Speed = 0;     ///< Metres per second that the row itself moves.
    float Width = 10;    ///< Of one piece.

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;

private:
    bool CanWrap() const { return m_Camera && Width > 0 && !m_ObjectsToWrap.empty(); }
    float Right() const { return m_Left + Width * float(m_ObjectsToWrap.size()); }
    void SetWorldX(float x);
    /// Moves the row's span by whole pieces; negative is to the left.
    void Shift(int pieces);
    void Align();

    std::vector<Ref<Transform>> m_ObjectsToWrap;  ///< From left to right.
    float m_Left = 0;                             ///< The row's left end, in this object's space.
    Ref<Camera> m_Camera;
    ScreenSizeChange m_ScreenSizeChange;
    float m_FrustumHalfWidth = 0;
};

}  // namespace Thalor::Framework::Modules
