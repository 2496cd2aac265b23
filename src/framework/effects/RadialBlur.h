#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Effects {

/// Smears the picture of the camera on its object away from a nearby blast, unless the player's settings forbid it.
/// It is enabled only while a blur runs. A second one destroys its object.
class RadialBlurCameraEffect : public Component, public ImageEffect {
public:
    Ref<Transform> RelativeTo;           ///< Where distances are measured from; none: its own object.
    std::shared_ptr<Shader> BlurShader;  ///< Such as Shader::RadialBlur(). Without one nothing is blurred.
    float Smoothing = 0.1f;              ///< About the seconds that it takes to fade.
    float UVDistance = 0.6f;             ///< The blur's length for a source at no distance, as a share of the screen.
    float Strength = 2;
    float Range = 30;  ///< Metres at which a source no longer blurs.

    static Ref<RadialBlurCameraEffect> Instance() { return s_Instance; }

    /// Holds the blur for `time` seconds of game time, and then lets it fade.
    void Blur(Vector3 position, float time);
    /// Length, strength, and the centre as shares of the screen.
    Vector4 Parameters() const { return m_Parameters; }

    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<RadialBlurCameraEffect> s_Instance;

    std::optional<Material> m_Material;  ///< None while the blur is not supported.
    Vector4 m_Parameters{};
    SmoothingParameters m_Smoothing;
    Framework::Smoothing m_DistanceSmoothing;
    Framework::Smoothing m_StrengthSmoothing;
    TimeWatch m_BlurTimeTW;
    TimeWatch m_DisableTimeTW;
};

/// Asks for a blur round its object each time that it is enabled.
class RadialBlur : public Component {
public:
    float Time = 0.5f;  ///< Seconds at full strength.

protected:
    void OnEnable() override;
};

}  // namespace Thalor::Framework::Effects
