/*
 * Runs the render part of a frame: contents advance after the late update, Draw() renders the
 * cameras in order, and Present() finishes the picture, paints the screen layer over it and puts
 * it in the window. Cameras without a target texture share one screen-sized texture, whose last
 * picture may wait in the drawer until Present(), or other code that needs it, calls Finish().
 * Without a GL context m_Gpu and m_Drawer stay null, while the scene and the render notices go on.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/SceneDrawer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Thalor::Engine {
namespace {

/// What every device that runs the game can do.
constexpr int AssuredTextureSize = 4096;
// Zero names GL's default framebuffer, the window's own.
constexpr unsigned WindowFramebuffer = 0;

void NotifyEnabled(Camera& camera, void (Component::*notice)())
{
    camera.GetObject().Notify(Step::Render, [&](Component& component) {
        // Tested as each component's turn comes, so one that an earlier notice switched off is
        // passed over.
        if (component.IsActiveAndEnabled())
            (component.*notice)();
    });
}

}  // namespace

Graphics::Graphics() : m_Contents(std::make_unique<RenderScene>())
{
    if (Screen::HasGraphics()) {
        m_Gpu = std::make_unique<GpuDevice>();
        m_Drawer = std::make_unique<SceneDrawer>(*m_Gpu, *m_Contents);
    }
}

Graphics::~Graphics()
{
    // Runs before the members are destroyed, so their handles make no GL calls on a context that
    // is going.
    GpuHandle::AbandonAll();
}

void Graphics::AfterLateUpdate()
{
    m_Contents->Advance(Time::Delta());
}

void Graphics::Draw()
{
    m_Contents->Measure();
    m_Contents->UpdateVisibility();

    const bool draw = Screen::IsDrawing();
    const std::span<const Ref<Camera>> cameras = m_Contents->CamerasInOrder();
    const auto coversScreen = [](const Ref<Camera>& camera) {
        return !camera->TargetTexture && camera->Clear != CameraClear::DepthOnly;
    };
    // With only texture or depth-only cameras, nothing else would wipe the previous frame's
    // colours.
    if (draw && std::ranges::none_of(cameras, coversScreen)) {
        m_Gpu->SetTarget(ScreenTarget());
        m_Gpu->Clear(Color::Black);
    }
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->IsActiveAndEnabled())
            Log::Guard([&] { Render(*camera, draw); });
}

void Graphics::RenderNow(Camera& camera)
{
    Render(camera, m_Gpu != nullptr);
}

void Graphics::Render(Camera& camera, bool draw)
{
    // The notices go out even when nothing is drawn, so game code in them runs either way.
    NotifyEnabled(camera, &Component::OnBeforeRender);
    if (draw) {
        m_WorldPainter.Clear();
        PaintingWorld.Raise(camera, m_WorldPainter);
        // The notices may have moved or enabled things.
        m_Contents->Measure();
        // Holding the pointer keeps the target alive should the camera be given another while it
        // is drawn.
        const std::shared_ptr<RenderTexture> target = camera.TargetTexture;
        // What the screen shows is finished in Present(), where the first layer of the painter can join it.
        m_Drawer->Draw(camera, target ? *target : ScreenTarget(), m_WorldPainter, !target);
    }
    NotifyEnabled(camera, &Component::OnAfterRender);
}

void Graphics::Present()
{
    // A frame that is not shown drops its screen painting, and Stats() keeps the figures of the
    // last one that was.
    if (!Screen::IsDrawing()) {
        if (m_Drawer)
            m_Drawer->Finish(nullptr);
        return m_ScreenPainter.Clear();
    }
    // Fetched before Waiting() is asked, since a change of size finishes the waiting picture and
    // replaces the texture.
    const RenderTexture& screen = ScreenTarget();
    // A last pass that covers the window anyway draws there, which saves copying the picture into it.
    m_IsInWindow = m_Drawer->Waiting() == &screen && FillsWindow(screen);
    m_Drawer->Finish(&m_ScreenPainter, m_IsInWindow ? std::optional(WindowFramebuffer) : std::nullopt);
    m_Gpu->SetTarget(m_IsInWindow ? WindowFramebuffer : screen.Framebuffer(), screen.Width(), screen.Height());
    m_ScreenPainter.Flush(*m_Gpu, glm::ortho(0.0f, float(screen.Width()), 0.0f, float(screen.Height())));
    if (!m_IsInWindow)
        m_Gpu->ShowInWindow(screen);
    m_Stats = std::exchange(m_Gpu->Stats, {});
    ApplyVerticalSync();
}

const RenderTexture& Graphics::ScreenTarget()
{
    if (!m_Screen || m_Screen->Width() != Screen::Width() || m_Screen->Height() != Screen::Height()) {
        // A picture left to be finished in the old one must not outlive it.
        if (m_Drawer)
            m_Drawer->Finish(nullptr);
        m_Screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    }
    return *m_Screen;
}

bool Graphics::FillsWindow(const RenderTexture& picture) const
{
    const Vector2 size(picture.Width(), picture.Height());
    // A 1280 by 720 picture passes only if viewport and window are both 1280 by 720; with bars at
    // the sides it must be copied.
    return Screen::Viewport() == Rect{0, 0, size.x, size.y} && Screen::WindowSize() == size;
}

void Graphics::ApplyVerticalSync()
{
    const bool wanted = QualitySettings::Current().VSyncCount > 0;
    // m_VerticalSync starts empty, which differs from both answers, so the first call always sets
    // it.
    if (std::exchange(m_VerticalSync, wanted) != wanted)
        Screen::SetVerticalSync(wanted);
}

void Graphics::Blit(const Texture& source, const RenderTexture& destination, const Material* material)
{
    if (&source == &destination)
        throw std::invalid_argument("A picture cannot be drawn onto itself");
    GpuDevice* gpu = Get().Gpu();
    if (!gpu)
        return;
    gpu->SetTarget(destination);
    // A shader that does not compile falls back to the plain copy, so `destination` is still
    // filled.
    if (material && gpu->Compiles(*material->GetShader()))
        gpu->DrawPass(*material, &source);
    else
        gpu->DrawCopy(source);
}

Bitmap Graphics::ReadScreen()
{
    Graphics& graphics = Get();
    // A camera drawn outside the frame's order leaves its picture waiting for Present().
    const bool isWaiting = graphics.m_Drawer && graphics.m_Drawer->Waiting();
    if (isWaiting)
        graphics.m_Drawer->Finish(nullptr);
    Bitmap picture(Screen::Width(), Screen::Height());
    // A picture finished just above lies in the screen texture, even if the frame before it went
    // to the window.
    if (graphics.m_IsInWindow && !isWaiting) {
        // A window on the screen has swapped that frame away by now, and what is left in it is undefined.
        if (Window::Get().IsOnScreen())
            throw std::logic_error(
                "The last frame went straight to the window on the screen, which kept no copy of it");
        glBindFramebuffer(GL_READ_FRAMEBUFFER, WindowFramebuffer);
        glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
    } else {
        picture = graphics.ScreenTarget().ReadPixels();
    }
    picture.MakeOpaque();
    return picture;
}

void Graphics::Finish()
{
    if (Get().Gpu())
        glFinish();
}

int Graphics::MaxTextureSize()
{
    return Get().Gpu() ? Get().Gpu()->Limits().TextureSize : AssuredTextureSize;
}

std::string Graphics::DeviceName()
{
    return Get().Gpu() ? Get().Gpu()->Limits().Name : "none";
}

}  // namespace Thalor::Engine
