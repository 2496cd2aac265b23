#include "content/startup/Splash.h"

#include "engine/platform/Assets.h"
#include "engine/render/Texture.h"
#include "framework/gui/screens/FadeScreen.h"
#include "framework/gui/screens/SplashImage.h"
#include "game/startup/Splash.h"

namespace Thalor::Content {

using namespace Framework;

namespace {

constexpr float SplashFadeTime = 0.4f;
constexpr float EmblemTime = 1.4f;
constexpr float TitleTime = 2.4f;
constexpr Color Night = Color::Hex(0x0A1234);
constexpr Color Lapis = Color::Hex(0x2B4AA8);

/// Behind the picture of a page, which is behind the cover.
constexpr int BackdropDepth = 2;

std::shared_ptr<Texture> Plain(Color color)
{
    Bitmap pixel(1, 1);
    pixel.SetPixel(0, 0, color);
    return std::make_shared<Texture>(std::move(pixel));
}

/// Night blue, with a round glow in the middle of a 16:9 screen.
std::shared_ptr<Texture> Glow()
{
    constexpr int Width = 160;
    constexpr int Height = 90;
    constexpr float Radius = 0.75f * Height;
    Bitmap pixels(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float distance = glm::distance(Vector2(x, y) + 0.5f, Vector2(Width, Height) / 2.0f);
            const float strength = Math::SmoothStep(1, 0, distance / Radius);
            pixels.SetPixel(x, y, Math::Lerp(Night, Lapis, strength * strength));
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<Texture> LoadPicture(std::string_view asset)
{
    std::shared_ptr<Texture> picture = Assets::Load<Texture>(asset);
    picture->IgnoresTextureLimit = true;
    picture->SetWrap(TextureWrap::Clamp);
    return picture;
}

/// A page centres its picture, so empty room beneath the logo lifts it into the sky, clear of the sun and the towers.
std::shared_ptr<Texture> RaisedLogo()
{
    constexpr float RoomBeneath = 0.55f;
    const Bitmap& logo = Assets::Load<Texture>("textures/ui/logo.png")->Pixels();
    const int lift = int(float(logo.Height()) * RoomBeneath);
    auto raised = std::make_shared<Texture>(Bitmap(logo.Width(), logo.Height() + lift), TextureFilter::Mipmapped);
    raised->SetPixels(0, lift, logo);
    raised->IgnoresTextureLimit = true;
    return raised;
}

/// A picture that takes `share` of the screen's height and slowly comes closer, before a backdrop.
SplashPage& AddPage(SceneObject& page, std::shared_ptr<Texture> picture, float share, std::shared_ptr<Texture> backdrop,
                    float duration)
{
    page.Add<Fading>();
    auto& behind = page.Add<GUI::FadeScreen>();
    behind.FadeTexture = std::move(backdrop);
    behind.GUIDepth = BackdropDepth;

    auto& image = page.Add<GUI::SplashImage>();
    image.Image = std::move(picture);
    image.WidthPercent = image.HeightPercent = share;
    image.EndScale = 1.08f;
    image.MinDuration = 0;
    image.MaxDuration = duration;
    return image;
}

}  // namespace

void BuildSplash(Scene& scene)
{
    SceneObject& root = scene.Add("Splash");
    auto& fading = root.Add<Fading>();
    fading.FadeInTime = fading.FadeOutTime = SplashFadeTime;
    fading.SmoothStep = true;

    auto& screen = root.Add<SplashScreen>();
    screen.FadeTexture = Plain(Color::White);
    screen.Pages = {
        AddPage(root.AddChild("Emblem"), LoadPicture("textures/ui/emblem.png"), 0.34f, Glow(), EmblemTime),
        AddPage(root.AddChild("Title"), RaisedLogo(), 0.85f, LoadPicture("textures/ui/backdrop.png"), TitleTime),
    };
    root.Add<Game::Splash>().Splashes = {screen};
}

}  // namespace Thalor::Content
