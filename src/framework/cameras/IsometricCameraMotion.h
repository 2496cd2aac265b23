#pragma once

#include "framework/cameras/IsometricCamera.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Framework {

/// Takes settings of the IsometricCamera on its object to new values over so many seconds. It is enabled only while
/// one is on its way.
class IsometricCameraMotion : public DynamicBehaviour {
public:
    bool SmoothStep = true;  ///< Eases the preview, the zooms and the offset. Angles move evenly.

    const Ref<IsometricCamera>& GetCamera() const { return m_Camera; }

    /// The final value is wrapped into 0..180.
    void MotionFov(float finalFov, float motionTime);
    void MotionAroundAngle(float finalAroundAngle, float motionTime);
    void MotionLookAngle(float finalLookAngle, float motionTime);
    void MotionPreview(float finalPreview, float motionTime);
    void MotionZoomIn(float finalZoomIn, float motionTime);
    void MotionZoomOut(float finalZoomOut, float motionTime);
    void MotionCustomOffset(Vector3 finalCustomOffset, float motionTime);

protected:
    void GetReferences() override;
    void Update() override;

private:
    /// One setting of the camera, and the way that it is on.
    template <class T, bool IsAngle = false>
    struct Track {
        T IsometricCamera::*Setting;
        Interpolation<T, IsAngle> Way{};

        /// True while there is further to go.
        bool Advance(IsometricCamera& camera);
    };

    template <class T, bool IsAngle>
    void Begin(Track<T, IsAngle>& track, T finalValue, float motionTime);

    Ref<IsometricCamera> m_Camera;
    Track<float, true> m_AroundAngle{&IsometricCamera::AroundAngle};
    Track<float, true> m_LookAngle{&IsometricCamera::LookAngle};
    Track<float, true> m_Fov{&IsometricCamera::Fov};
    Track<float> m_Preview{&IsometricCamera::CameraPreview};
    Track<float> m_ZoomIn{&IsometricCamera::ZoomIn};
    Track<float> m_ZoomOut{&IsometricCamera::ZoomOut};
    Track<Vector3> m_CustomOffset{&IsometricCamera::CustomOffset};
};

}  // namespace Thalor::Framework
