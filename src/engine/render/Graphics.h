#pragma once

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"

namespace Thalor::Engine {

class Camera;
class GpuDevice;
class Material;
class RenderScene;
class SceneDrawer;

struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;  ///< Those of the shadow maps included.
};

/// The renderer. Each frame it moves particles and trails, finds what the cameras see and draws their pictures on the
/// screen; later facilities paint over them, and Present() ends the frame. With no GL context only the drawing is
/// left out.
class Graphics : public FacilityOf<Graphics> {
public:
    /// Raised for each picture of a camera, to paint flat things that stand in the world.
    Event<Camera&, Painter&> PaintingWorld;

    Graphics();
    ~Graphics() override;

    /// What is painted here during a frame lies over the cameras' pictures.
    Painter& ScreenPainter() { return m_ScreenPainter; }
    /// Draws what was painted and copies the screen into the window. The frame loop calls it before each swap.
    void Present();

    /// Covers `destination` with `source`, through an image-pass material or as it is.
    static void Blit(const Texture& source, const RenderTexture& destination, const Material* material = nullptr);
    /// The frame last presented; black with no GL context. Throws std::logic_error for one that went straight into a
    /// window on the screen, which the window has already swapped away.
    static Bitmap ReadScreen();
    /// Waits until the GPU has done everything asked of it.
    static void Finish();
    /// Of the frame last presented.
    static RenderStats Stats() { return Get().m_Stats; }
    static int MaxTextureSize();
    /// The graphics card's name, or "none".
    static std::string DeviceName();

    /// For the components of the renderer.
    RenderScene& Contents() { return *m_Contents; }
    /// Null with no GL context.
    GpuDevice* Gpu() { return m_Gpu.get(); }
    /// Draws one camera's picture outside the frame's own order.
    void RenderNow(Camera& camera);

    void AfterLateUpdate() override;
    void Draw() override;

private:
    void Render(Camera& camera, bool draw);
    const RenderTexture& ScreenTarget();
    bool FillsWindow(const RenderTexture& picture) const;
    void ApplyVerticalSync();

    std::unique_ptr<RenderScene> m_Contents;
    std::unique_ptr<GpuDevice> m_Gpu;
    std::unique_ptr<SceneDrawer> m_Drawer;
    std::unique_ptr<RenderTexture> m_Screen;
    Painter m_ScreenPainter{false};
    Painter m_WorldPainter{true};
    RenderStats m_Stats;
    std::optional<bool> m_VerticalSync;
    bool m_IsInWindow = false;  ///< Whether the frame last presented was drawn straight into the window.
};

}  // namespace Thalor::Engine
