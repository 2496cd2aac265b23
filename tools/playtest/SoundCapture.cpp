/*
 * Streams the game's mix to one file and, in a second, marks where each screen begins. After every
 * frame Take works out the current screen from the active scene and what it shows, writes a mark
 * if it has changed, and then appends the frame's sound. The running count of sound frames ties
 * the two files together, and carries on over several sittings.
 */
#include "playtest/SoundCapture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "framework/ui/MenuManager.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/SceneNames.h"
#include "playtest/Driver.h"

namespace Thalor::Playtest {

using namespace Game;

namespace {

/// The menu's own page is the weapon stand; any other page is named after it.
std::string MenuScreen()
{
    for (const Framework::UI::MenuManager* menu : Scenes::FindAll<Framework::UI::MenuManager>())
        if (const Framework::UI::MenuPage* page = menu->TopPage(); page && page->GetObject().Name != "StartPage")
            return "menu/" + page->GetObject().Name;
    return "menu";
}

std::string BattleScreen(const Hud& hud)
{
    // The order decides: results win over the continue screen, and both over the wave manager,
    // which tells a battle from a walk only when neither is shown.
    if (Driver::IsShown(hud.ResultsScreen.Get()))
        return "results";
    if (Driver::IsShown(hud.ContinueScreen.Get()))
        return "continue";
    const WaveManager* waves = WaveManager::Instance().Get();
    return waves && waves->IsEnabled() ? "battle" : "walk";
}

std::string CurrentScreen()
{
    const std::string& scene = Scenes::Active().Name();
    if (scene == SceneNames::MainMenu)
        return MenuScreen();
    if (const Hud* hud = Hud::Instance().Get())
        return BattleScreen(*hud);
    static const std::map<std::string, std::string, std::less<>> named = {
        {SceneNames::Splash, "splash"},   {SceneNames::Intro, "oath"},           {SceneNames::InitGame, "start-up"},
        {SceneNames::Loading, "loading"}, {SceneNames::EnemyPreview, "preview"},
    };
    const auto found = named.find(scene);
    // A scene without an entry goes by its own name, so a new scene still gets its marks.
    return found == named.end() ? scene : found->second;
}

}  // namespace

// The ending is added to the whole file name, so mix.raw gets mix.raw.screens beside it. It is
// added to a temporary copy, which leaves the given path as it was for the error message.
SoundCapture::SoundCapture(const std::filesystem::path& file)
    : m_Mix(file, std::ios::binary), m_Screens(std::filesystem::path(file) += ".screens")
{
    if (!m_Mix || !m_Screens)
        throw std::runtime_error(fmt::format("cannot write the sound capture {}", file.string()));
    m_Screens << "# frame\tscreen\tlimited_frames; the capture is f32le, 2 channels, " << MixRate << " Hz\n";
}

SoundCapture::~SoundCapture()
{
    // The last line gives the total length, which is where the final screen's stretch ends.
    Mark("end");
}

void SoundCapture::Watch(Driver& driver)
{
    // Take overwrites the sitting's count with the audio system's own figure, so the old one is
    // moved into the sum first. With 30 limited frames in the first sitting and 5 so far in the
    // second, Mark writes 35.
    m_LimitedInEarlierSittings += std::exchange(m_LimitedInSitting, 0);
    AudioSystem::Get().StartRecording();
    driver.FrameEnded.Add(this, &SoundCapture::Take);
}

void SoundCapture::Take()
{
    AudioSystem& audio = AudioSystem::Get();
    // The frame's sound belongs to the screen that the frame showed, so a new screen's line begins before it.
    if (std::string screen = CurrentScreen(); screen != m_Screen) {
        Mark(screen);
        m_Screen = std::move(screen);
    }
    const std::vector<StereoFrame> mixed = audio.TakeRecording();
    m_Mix.write(reinterpret_cast<const char*>(mixed.data()), std::streamsize(mixed.size() * sizeof(StereoFrame)));
    // Counted only after the mark: if 735 frames are written when the screen changes, the new line
    // says 735, the index of the first frame that belongs to it.
    m_Frames += std::ssize(mixed);
    m_LimitedInSitting = audio.LimitedFrames();
}

void SoundCapture::Mark(const std::string& screen)
{
    m_Screens << m_Frames << '\t' << screen << '\t' << m_LimitedInEarlierSittings + m_LimitedInSitting << '\n';
}

}  // namespace Thalor::Playtest
