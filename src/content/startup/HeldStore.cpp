#include "content/startup/HeldStore.h"

#include "content/ui/Kit.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/localization/TextFiles.h"
#include "game/startup/HeldStoreWait.h"

namespace Thalor::Content {

using namespace Kit;

namespace {

/// As behind the wave number, so that the words stand out.
constexpr Color BackdropTint{0.6f, 0.6f, 0.72f};
constexpr float SmallestTextShare = 0.6f;  ///< Of a style's size, when a text has to shrink.

/// Asks nothing of the selected language: choosing one now would store it over the player's.
UiText& Words(Node parent, std::string words, const Box& box, const TextStyle& style)
{
    auto& text = Group(parent, "Words", box).Add<UiText>();
    text.Text = std::move(words);
    text.Color = style.Tint;
    text.FontSize = style.Size;
    text.MinFontSize = std::floor(style.Size * SmallestTextShare);
    text.BestFit = true;
    return text;
}

std::string TextOf(std::string_view language, std::string_view key)
{
    const auto dictionary = Framework::TextFiles::LoadDictionary(fmt::format("text/{}.toml#Game", language));
    return dictionary ? dictionary->GetValue(key) : std::string();
}

}  // namespace

void ShowHeldStore(std::function<void()> then)
{
    SceneObject& screen = SceneObject::Create("HeldStore");
    KeepLeftToRight(screen);
    AddCanvas(screen, Order::Menu);
    Picture(screen, "textures/ui/backdrop.png", At::Fill(), BackdropTint);
    Icon(screen, "textures/ui/emblem.png", At::Top(0, 40, 96, 96));

    // Another program holds it, or the disk does not give it now.
    const char* const why = PrefsStore::Get().HeldFor() ? "StoreUnreadableNow" : "StoreHeld";
    UiImage& panel = Panel(screen, At::Center(0, -10, 1040, 420));
    Words(panel, TextOf("en", why), At::TopBand(36, 124, 48), Style::Body);
    Divider(panel, At::Top(0, 168, 560, 16));
    Words(panel, TextOf("fa", why), At::TopBand(192, 124, 48), Style::Body).Wrap = false;
    Words(panel, std::filesystem::absolute(PrefsStore::Get().File()).string(), At::BottomBand(36, 40, 48),
          Style::Small.Tinted(Palette::Gold));
    Spinner(screen, At::Bottom(0, 44, 48, 48));

    screen.Add<Game::HeldStoreWait>().Continue = std::move(then);
}

}  // namespace Thalor::Content
