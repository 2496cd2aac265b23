#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Framework::Modules {

/// Draws the scene with fewer pixels, as the player's screen quality asks: either into a texture, which the camera on
/// this object shows on a plane that fills its view, or by lowering the screen's resolution. A second one destroys
/// its object.
class ScreenQualityCamera : public DynamicBehaviour {
public:
    Ref<Renderer> Plane;  ///< A unit quad on a child of this object. Required.
    float PlaneDistance = 0.5f;
    float QualityStep = 0.1f;       ///< The setting is rounded down to a multiple of this, which is kept in 0.1..0.5.
    Ref<Camera> SceneCamera;        ///< The main camera when not set.
    bool AutoApply = true;          ///< Takes on a change by itself, once no finger is on the screen.
    bool IgnoreBestQuality = true;  ///< At the best quality, draws straight to the screen.

    static Ref<ScreenQualityCamera> Instance() { return s_Instance; }

    /// Off lowers the screen's resolution instead of drawing into a texture.
    bool SupportsRenderTarget() const { return m_SupportsRenderTarget; }
    void SetSupportsRenderTarget(bool supports);

    /// The size that the scene is drawn at.
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

    /// Takes on a pending change in the next frame, even under a finger.
    void Apply() { m_Apply = true; }

    /// From screen pixels to those of the reduced picture.
    Vector2 ToScreenSpace(Vector2 point) const;
    /// From the reduced picture's pixels to the screen's.
    Vector2 ToCameraSpace(Vector2 point) const;

protected:
    void OnCreate() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void OnDestroy() override;
    void Update() override;

private:
    using PixelSize = glm::ivec2;

    void CheckPlane() const;
    void FitPlane();
    float WantedQuality();
    void Rebuild(float quality);
    void DrawIntoTexture();
    void Release();

    static inline Ref<ScreenQualityCamera> s_Instance;

    std::shared_ptr<RenderTexture> m_Target;
    Ref<Camera> m_LastSceneCamera;
    Ref<Camera> m_MyCamera;
    ScreenSizeChange m_ScreenSizeChange;
    PixelSize m_DefaultScreenSize{};
    PixelSize m_Size{};
    float m_PreQuality = 1;
    bool m_SupportsRenderTarget = true;
    bool m_HasLoweredResolution = false;
    bool m_Rebuild = false;  ///< A change is pending.
    bool m_Apply = false;    ///< It need not wait for the fingers to lift.
};

}  // namespace Thalor::Framework::Modules
