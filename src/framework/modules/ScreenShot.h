#pragma once

#include "engine/input/Key.h"
#include "framework/core/DynamicBehaviour.h"

#include <filesystem>

namespace Thalor::Engine {
class Bitmap;
class Camera;
class RenderTexture;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Modules {

/// Writes what the camera on its object sees to an image file, when asked or when a key combination is held.
class ScreenShot : public DynamicBehaviour {
public:
    static constexpr std::string_view DefaultDirectory = "ScreenShots";
    static constexpr std::string_view DefaultName = "Screen";

    std::filesystem::path Directory = DefaultDirectory;  ///< A relative one is below the data folder.
    std::vector<Key> Shortcut{Key::F10, Key::LeftShift, Key::LeftAlt};
    bool CustomSize = true;  ///< Width by Height; otherwise the camera's size times Scale.
    int Width = 2048;
    int Height = 2048;
    float Scale = 1;
    std::string ImageName = std::string(DefaultName);
    bool Jpg = true;  ///< Otherwise PNG.

    /// Raised once the disk has taken the file, some frames after the shot.
    Event<ScreenShot&> Shot;

    /// Asks for a shot at the end of this frame's updates; the file is written behind the game.
    void TakeShot() { m_TakeShot = true; }
    /// Empty until a file has been written.
    const std::filesystem::path& LastShotFileName() const { return m_LastShotFileName; }

    /// "Screen_2048x2048_2026-03-17_14-05-09.jpg" in the directory.
    virtual std::filesystem::path GetNewFilePath(int width, int height);

protected:
    void GetReferences() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsShortcutHeld() const;
    Coroutine SaveShot();
    Bitmap Capture(int width, int height);

    Ref<Camera> m_Camera;
    std::shared_ptr<RenderTexture> m_Target;  ///< Kept while the size stays the same.
    std::filesystem::path m_LastShotFileName;
    bool m_TakeShot = false;
    bool m_ShotTaked = false;  ///< Holds off the next shot until every key has been let go.
};

}  // namespace Thalor::Framework::Modules
