#include "framework/modules/ScreenShot.h"

#include "engine/core/Calendar.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Leftovers.h"

namespace Thalor::Framework::Modules {
namespace {

const Leftovers::Owned s_Folder({
    .Name = ScreenShot::DefaultDirectory,
    .IsNamedLater = [](std::string_view name) { return name.starts_with(fmt::format("{}_", ScreenShot::DefaultName)); },
});

}  // namespace

void ScreenShot::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Camera = GetObject().Require<Camera>();
}

void ScreenShot::OnDestroy()
{
    m_Target = nullptr;
    DynamicBehaviour::OnDestroy();
}

void ScreenShot::LateUpdate()
{
    if (m_ShotTaked) {
        m_ShotTaked = Input::AnyKeyHeld();
        return;
    }
    if (!m_TakeShot && !IsShortcutHeld())
        return;

    // Settled first, so that a write that fails is not tried again in every frame.
    m_TakeShot = false;
    m_ShotTaked = true;
    StartTask(SaveShot());
}

bool ScreenShot::IsShortcutHeld() const
{
    return !Shortcut.empty() && std::ranges::all_of(Shortcut, Input::IsHeld);
}

/// The capture reads the drawing and stays in the frame; the encoding and the write go to the file writer.
Coroutine ScreenShot::SaveShot()
{
    const int width = CustomSize ? Width : Math::TruncateToInt(float(m_Camera->PixelWidth()) * Scale);
    const int height = CustomSize ? Height : Math::TruncateToInt(float(m_Camera->PixelHeight()) * Scale);
    const std::filesystem::path file = GetNewFilePath(width, height);
    const FileWriter::Answer write = FileWriter::Write(
        file,
        [image = std::make_shared<const Bitmap>(Capture(width, height)), isJpg = Jpg](const auto& write) {
            write(isJpg ? image->EncodeJpg() : image->EncodePng());
        },
        nullptr);
    co_await write;
    // What the write threw leaves the task here, and is logged as an exception.
    if (const std::exception_ptr failure = write.Failure())
        std::rethrow_exception(failure);
    m_LastShotFileName = file;
    Log::Info("Took screenshot to: {}", m_LastShotFileName.string());
    Shot.Raise(*this);
}

Bitmap ScreenShot::Capture(int width, int height)
{
    if (!m_Target || m_Target->Width() != width || m_Target->Height() != height)
        m_Target = std::make_shared<RenderTexture>(width, height);

    // The camera may already draw into a texture, as it does at a reduced screen quality.
    const std::shared_ptr<RenderTexture> usualTarget = std::exchange(m_Camera->TargetTexture, m_Target);
    m_Camera->Render();
    m_Camera->TargetTexture = usualTarget;

    Bitmap image = m_Target->ReadPixels();
    image.MakeOpaque();
    return image;
}

std::filesystem::path ScreenShot::GetNewFilePath(int width, int height)
{
    if (ImageName.empty())
        ImageName = DefaultName;

    const CalendarTime now = Calendar::LocalNow();
    return Application::DataDir() / Directory /
           fmt::format("{}_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.{}", ImageName, width, height, now.Year(),
                       now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(), Jpg ? "jpg" : "png");
}

}  // namespace Thalor::Framework::Modules
