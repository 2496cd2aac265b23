/*
 * Chooses a picture size from the quality setting and decides how that picture reaches the screen.
 * Update collects reasons for a change in m_Rebuild, and m_Apply or the absence of touches decides
 * when Rebuild acts on them. Rebuild drops the old texture, then either sends the scene camera
 * into a new one or changes the screen's resolution. The resulting m_Size also drives the
 * coordinate conversions.
 */
#include "framework/modules/ScreenQualityCamera.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr float SmallestStep = 0.1f;
constexpr float LargestStep = 0.5f;
constexpr float LowestQuality = 0.1f;
constexpr float BestQuality = 0.98f;
constexpr int SmallestSide = 256;

/// Both sides are even. In landscape the height follows the width, so the lower bound does not distort the picture.
glm::ivec2 ReducedSize(glm::ivec2 fullSize, float quality)
{
    const int largest = Graphics::MaxTextureSize();
    const auto reduce = [&](int side) {
        return std::max(std::min(Math::FloorToInt(quality * float(side)), largest), SmallestSide);
    };

    glm::ivec2 size(reduce(fullSize.x), reduce(fullSize.y));
    // At quality 0.1, 1920x1080 reduces to 192x108 and both sides are raised to 256; the height
    // then becomes 256 * 1080 / 1920 = 144.
    if (fullSize.x > fullSize.y)
        size.y = size.x * fullSize.y / fullSize.x;
    // An odd side grows by one, 607 to 608, which may pass the texture limit, so the limit is
    // applied again.
    return glm::min(size + size % 2, largest);
}

}  // namespace

void ScreenQualityCamera::OnCreate()
{
    // The duplicate leaves before m_MyCamera is set, so its Update returns at once.
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    s_Instance = this;
    DynamicBehaviour::OnCreate();
    m_Size = m_DefaultScreenSize = Screen::Size();

    CheckPlane();
    m_MyCamera = GetObject().Require<Camera>();
    // Both flags are set so that the first build does not wait for touches to end.
    m_Rebuild = m_Apply = true;
}

void ScreenQualityCamera::CheckPlane() const
{
    if (!Plane)
        throw std::invalid_argument("you must specify a valid plane infront of ScreenQualityCamera");
    if (Plane->GetObject().Parent() != &GetObject())
        throw std::logic_error("plane must be child of ScreenQualityCamera (and very close to it)");
}

void ScreenQualityCamera::HookEvents()
{
    DynamicBehaviour::HookEvents();
    Settings::QualityChanged.Add(this, &ScreenQualityCamera::Apply);
}

void ScreenQualityCamera::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    Settings::QualityChanged.RemoveAll(this);
}

void ScreenQualityCamera::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    Release();
    // A duplicate is destroyed too and must not clear the reference to the first one.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void ScreenQualityCamera::SetSupportsRenderTarget(bool supports)
{
    if (std::exchange(m_SupportsRenderTarget, supports) != supports)
        m_Rebuild = true;
}

Vector2 ScreenQualityCamera::ToScreenSpace(Vector2 point) const
{
    // With a 960x540 picture on a 1920x1080 screen, (400, 200) becomes (200, 100); ToCameraSpace
    // is the inverse.
    return point * Vector2(m_Size) / Screen::Size();
}

Vector2 ScreenQualityCamera::ToCameraSpace(Vector2 point) const
{
    return point * Screen::Size() / Vector2(m_Size);
}

void ScreenQualityCamera::Update()
{
    if (!m_MyCamera || !Plane)
        return;
    if (!SceneCamera)
        SceneCamera = Camera::Main();
    if (m_ScreenSizeChange.IsChanged()) {
        m_Rebuild = m_Apply = true;
        FitPlane();
    }

    const float quality = WantedQuality();
    // The flag stays set until Rebuild clears it, so a change noticed under a finger is kept for
    // later.
    m_Rebuild = m_Rebuild || quality != m_PreQuality || (m_SupportsRenderTarget && !m_Target) ||
                (SceneCamera && SceneCamera != m_LastSceneCamera);
    if (m_Rebuild && (m_Apply || (AutoApply && !Input::AnyRealTouch())))
        Rebuild(quality);

    if (m_Target && !m_Target->IsCreated())
        m_Target->Create();
}

/// By the view of the camera that shows the plane, so that it stays filled whatever the scene camera's lens does.
void ScreenQualityCamera::FitPlane()
{
    Transform& plane = Plane->GetTransform();
    plane.SetLocalPosition(Axis::Forward * PlaneDistance);
    // The quad has sides of 1, so the view's width and height at that distance serve directly as
    // its scale.
    plane.SetLocalScale({MathHelper::FrustumWidthAtDistance(*m_MyCamera, PlaneDistance),
                         MathHelper::FrustumHeightAtDistance(*m_MyCamera, PlaneDistance), 1});
}

float ScreenQualityCamera::WantedQuality()
{
    // Without a Global there is no setting to read, and repeating the last quality asks for no
    // change.
    if (!Global::Instance())
        return m_PreQuality;

    QualityStep = std::clamp(QualityStep, SmallestStep, LargestStep);
    const float setting = Global::Instance()->GetSettings().ScreenQuality;
    // With a step of 0.25, a setting of 0.8 becomes 0.8 - 0.05 = 0.75. Small moves of the setting
    // within a step therefore cause no rebuild.
    return Math::Clamp(setting - Math::Repeat(setting, QualityStep), LowestQuality, 1);
}

void ScreenQualityCamera::Rebuild(float quality)
{
    // This must come before m_LastSceneCamera is replaced, because Release detaches the texture
    // from the camera that was drawing into it.
    Release();
    m_LastSceneCamera = SceneCamera;
    m_PreQuality = quality;
    m_Rebuild = m_Apply = false;

    // While the resolution is lowered, the screen's size is a result of the quality and no measure for it.
    if (!m_HasLoweredResolution)
        m_DefaultScreenSize = Screen::Size();
    const bool isReduced = quality < BestQuality || !IgnoreBestQuality;
    m_Size = isReduced ? ReducedSize(m_DefaultScreenSize, quality) : m_DefaultScreenSize;

    const bool usesTexture = isReduced && m_SupportsRenderTarget && SceneCamera;
    // With a texture the screen keeps or regains its default size and only the texture is smaller;
    // otherwise the screen itself takes the reduced size.
    const PixelSize resolution = usesTexture ? m_DefaultScreenSize : m_Size;
    if (resolution != PixelSize(Screen::Size()))
        Screen::SetResolution(resolution.x, resolution.y);
    m_HasLoweredResolution = resolution != m_DefaultScreenSize;

    if (usesTexture)
        DrawIntoTexture();
    // This camera only has to show the plane. Without a texture the scene camera draws to the
    // screen itself, as Release has cleared its target.
    m_MyCamera->SetEnabled(usesTexture);
}

void ScreenQualityCamera::DrawIntoTexture()
{
    m_Target = std::make_shared<RenderTexture>(m_Size.x, m_Size.y);
    SceneCamera->TargetTexture = m_Target;
    SceneCamera->SetEnabled(true);
    if (const std::shared_ptr<Material> material = Plane->OwnMaterial())
        material->SetMainTexture(m_Target);
}

void ScreenQualityCamera::Release()
{
    if (!m_Target)
        return;
    if (m_LastSceneCamera)
        m_LastSceneCamera->TargetTexture = nullptr;
    // Plane may be empty by now, for instance during destruction.
    if (const std::shared_ptr<Material> material = Plane ? Plane->SharedMaterial() : nullptr)
        material->SetMainTexture(nullptr);
    m_Target = nullptr;
}

}  // namespace Thalor::Framework::Modules
