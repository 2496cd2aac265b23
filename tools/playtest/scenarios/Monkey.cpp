#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerTarget.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/io/SecurePrefs.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/Tutorial.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/Player.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/core/profile/SaveGame.h"
#include "playtest/Report.h"
#include "playtest/Scenario.h"

namespace Thalor::Playtest {
namespace {

using Framework::UI::DialogButton;
using Framework::UI::DialogResult;

// Seconds of game time.
constexpr double StuckLimit = 5 * 60;  ///< With input going in all the while.
constexpr double LongestPause = 0.6;   ///< Between two acts.
constexpr double LongestIdle = 6;
constexpr double LongestHold = 3;
constexpr double LongestAbsence = 8;  ///< Away in another window.

constexpr int LongestDragSteps = 30;
constexpr float LongestTurn = 400;  ///< Counts of a captured mouse in one move.
constexpr int LongestTyping = 12;

/// Sizes that players give the window, the odd ones among them, down to the smallest that it allows.
constexpr std::array<glm::ivec2, 8> WindowSizes{{
    {1280, 720},
    {1920, 1080},
    {800, 600},
    {2560, 1080},
    {640, 360},
    {1024, 1280},
    {3840, 2160},
    {700, 1400},
}};

/// The keys that mean something somewhere, and a few that mean nothing.
constexpr std::array Keys{
    Key::Escape,    Key::Escape,  Key::Return,      Key::Space,   Key::Tab,        Key::Backspace,
    Key::W,         Key::A,       Key::S,           Key::D,       Key::E,          Key::C,
    Key::R,         Key::Digit1,  Key::Digit2,      Key::Digit3,  Key::F1,         Key::F11,
    Key::LeftArrow, Key::UpArrow, Key::LeftControl, Key::LeftAlt, Key::MouseRight, Key::MouseMiddle,
    Key::Delete,    Key::Home,    Key::KeypadEnter, Key::Q,       Key::Digit0,     Key::RightArrow,
};

/// Latin, Persian, digits, an emoji, a combining mark and a control character.
constexpr std::u32string_view Letters = U"aZ09 ?-_@\u0627\u0628\u067e\u06cc\u06f1\u0645\u0646\U0001f600\u0301\t";

/// Leaving the game is the one thing that it never does: the run would end there.
bool Quits(const SceneObject& element)
{
    const auto* answer = element.GetInParents<DialogButton>();
    if (!answer || answer->Result != DialogResult::Yes)
        return false;
    for (const SceneObject* above = &element; above; above = above->Parent())
        if (above->Name == "QuitDialog")
            return true;
    return false;
}

/// A player, or a cat on the keyboard, who knows nothing of the game: every act is chosen by dice of its own.
class Monkey : public Scenario {
public:
    std::vector<Option> Options() override { return {{"--minutes", "Minutes of game time to play", &m_Minutes}}; }

    void Play(Driver& driver, Report& report) override
    {
        m_Driver = &driver;
        m_Report = &report;
        // Neighbouring seeds would give one stream of numbers, shifted by a step, were the seed the state itself.
        m_Dice = RandomGenerator(RandomGenerator(~Application::Options().Seed.value_or(0)).Next());
        // What the game found stored when it started is the first thing to keep.
        NoteSave();
        driver.FrameEnded.Add([this] { NoteSave(); });

        const double end = double(m_Minutes) * 60;
        m_LastChange = Time::RealNow();
        while (Time::RealNow() < end) {
            Act();
            driver.Wait(m_Dice.Range(0.0f, float(LongestPause)));
            WatchForProgress();
        }
        Release();
        report.Extras["acts"] = m_Acts;
        report.Extras["places"] = m_Places;
        report.Extras["battles"] = m_Battles;
        report.Extras["saves"] = m_Saves;
    }

    /// A fresh start loads the last save noted as stored, or one that the game made after it: a disk that syncs more
    /// slowly than the game saves stores a later one only as the run ends, unseen.
    void CheckSave(Report&) override
    {
        if (!m_HasStored)
            return;
        const Game::Profile& profile = Game::SaveGame::MyInstance()->GetProfile();
        const Stored loaded{*profile.Database, profile.XP, *profile.LastSaveDateTime};
        const auto found =
            std::ranges::find_if(m_SinceStored, [&](const Stored& made) { return made.IsSameSave(loaded); });
        const bool isLater = loaded.At > m_Made.At;
        Expect(found != m_SinceStored.end() || isLater,
               "the economy of the last save noted as stored, or of a later one, to load on a fresh start");
        Expect(found == m_SinceStored.end() || loaded.Xp == found->Xp, "the experience of that save to load");
    }

private:
    /// What was last written to the store, as the game held it.
    struct Stored {
        std::string Database;
        int64_t Xp = 0;
        Framework::IO::DateTime At;

        bool IsSameSave(const Stored& other) const { return Database == other.Database && At == other.At; }
    };

    void Act()
    {
        ++m_Acts;
        const int roll = m_Dice.Range(0, 100);
        if (roll < 35)
            return ClickWidget();
        if (roll < 50)
            return ClickAnywhere();
        if (roll < 58)
            return Drag();
        if (roll < 72)
            return m_Driver->Tap(Keys[size_t(m_Dice.Range(0, int(Keys.size())))]);
        if (roll < 80)
            return Turn();
        if (roll < 85)
            return HoldKey();
        if (roll < 88)
            return Type();
        if (roll < 90)
            return Input::Inject(InputEvent::Scroll(m_Dice.Range(-3.0f, 3.0f)));
        if (roll < 92)
            return LeaveAndReturn();
        if (roll < 94)
            return Resize();
        if (roll < 97)
            return Touch();
        if (roll < 98)
            return Flurry();
        m_Driver->Wait(m_Dice.Range(0.0f, float(LongestIdle)));
    }

    Vector2 AnyPoint()
    {
        return {m_Dice.Range(0.0f, float(Screen::Width())), m_Dice.Range(0.0f, float(Screen::Height()))};
    }

    bool IsSafeAt(Vector2 point) const
    {
        const SceneObject* element = Canvas::ElementAt(point);
        return !element || !Quits(*element);
    }

    static std::vector<const SceneObject*> Clickable()
    {
        std::vector<const SceneObject*> widgets;
        for (const PointerTarget* target : Scenes::FindAll<PointerTarget>())
            if (Driver::CanClick(target->GetObject()) && !Quits(target->GetObject()))
                widgets.push_back(&target->GetObject());
        return widgets;
    }

    void ClickWidget()
    {
        const std::vector<const SceneObject*> widgets = Clickable();
        if (widgets.empty())
            return ClickAnywhere();
        m_Driver->Click(*widgets[size_t(m_Dice.Range(0, int(widgets.size())))]);
    }

    void ClickAnywhere()
    {
        const Vector2 point = AnyPoint();
        if (!IsSafeAt(point))
            return;
        if (Input::IsMouseCaptured())
            return m_Driver->Tap(Key::MouseLeft);
        m_Driver->ClickAt(point);
    }

    void Drag()
    {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        const int steps = m_Dice.Range(1, LongestDragSteps);
        Input::Inject(InputEvent::MouseTo(from));
        Driver::Hold(Key::MouseLeft, true);
        m_Driver->Frame();
        for (int step = 1; step <= steps; ++step) {
            const Vector2 point = glm::mix(from, to, float(step) / float(steps));
            Input::Inject(Input::IsMouseCaptured() ? InputEvent::MouseBy((to - from) / float(steps))
                                                   : InputEvent::MouseTo(point));
            m_Driver->Frame();
        }
        // What lies under the finger when it lifts is clicked.
        if (!IsSafeAt(to))
            Input::Inject(InputEvent::MouseTo(from));
        Driver::Hold(Key::MouseLeft, false);
        m_Driver->Frame();
    }

    /// One or two fingers on the glass, as on a phone.
    void Touch()
    {
        using Kind = InputEvent::Kind;
        const int fingers = m_Dice.Range(1, 3);
        std::array<Vector2, 2> from{}, to{};
        for (int finger = 0; finger < fingers; ++finger) {
            from[size_t(finger)] = AnyPoint();
            to[size_t(finger)] = AnyPoint();
            if (!IsSafeAt(from[size_t(finger)]) || !IsSafeAt(to[size_t(finger)]))
                return;
        }
        for (int finger = 0; finger < fingers; ++finger)
            Input::Inject(InputEvent::Finger(Kind::FingerDown, finger, from[size_t(finger)]));
        m_Driver->Frame();
        const int steps = m_Dice.Range(0, LongestDragSteps);
        for (int step = 1; step <= steps; ++step) {
            for (int finger = 0; finger < fingers; ++finger) {
                const Vector2 point = glm::mix(from[size_t(finger)], to[size_t(finger)], float(step) / float(steps));
                Input::Inject(InputEvent::Finger(Kind::FingerMove, finger, point));
            }
            m_Driver->Frame();
        }
        for (int finger = 0; finger < fingers; ++finger)
            Input::Inject(
                InputEvent::Finger(Kind::FingerUp, finger, steps > 0 ? to[size_t(finger)] : from[size_t(finger)]));
        m_Driver->Frame();
    }

    /// Several presses on what can be pressed, all within one frame.
    void Flurry()
    {
        std::vector<const SceneObject*> widgets = Clickable();
        for (int press = m_Dice.Range(2, 6); press > 0 && !widgets.empty(); --press) {
            const SceneObject& widget = *widgets[size_t(m_Dice.Range(0, int(widgets.size())))];
            Input::Inject(InputEvent::MouseTo(widget.Require<RectTransform>().ScreenRect().Center()));
            Input::Inject(InputEvent::Press(Key::MouseLeft));
            Input::Inject(InputEvent::Release(Key::MouseLeft));
        }
        m_Driver->Frame();
    }

    void Turn()
    {
        const Vector2 by{m_Dice.Range(-LongestTurn, LongestTurn), m_Dice.Range(-LongestTurn, LongestTurn) / 4};
        const int steps = m_Dice.Range(1, LongestDragSteps);
        for (int step = 0; step < steps; ++step) {
            Input::Inject(InputEvent::MouseBy(by / float(steps)));
            m_Driver->Frame();
        }
    }

    void HoldKey()
    {
        const Key key = m_Dice.Value() < 0.5f ? Key::MouseLeft : Keys[size_t(m_Dice.Range(0, int(Keys.size())))];
        if (key == Key::MouseLeft && !Input::IsMouseCaptured() && !IsSafeAt(Input::MousePosition()))
            return;
        Driver::Hold(key, true);
        m_Driver->Wait(m_Dice.Range(0.0f, float(LongestHold)));
        Driver::Hold(key, false);
        m_Driver->Frame();
    }

    void Type()
    {
        for (int count = m_Dice.Range(1, LongestTyping); count > 0; --count) {
            Input::Inject(InputEvent::Typed(Letters[size_t(m_Dice.Range(0, int(Letters.size())))]));
            m_Driver->Frame();
        }
    }

    void LeaveAndReturn()
    {
        Release();
        Input::Inject(InputEvent::Focus(false));
        m_Driver->Wait(m_Dice.Range(0.0f, float(LongestAbsence)));
        Input::Inject(InputEvent::Focus(true));
        m_Driver->Frame();
    }

    void Resize()
    {
        const glm::ivec2 size = WindowSizes[size_t(m_Dice.Range(0, int(WindowSizes.size())))];
        Screen::ResizeWindow(size.x, size.y);
        m_Driver->Frame();
    }

    /// Lets go of whatever is held.
    static void Release()
    {
        for (const Key key : Keys)
            Driver::Hold(key, false);
        Driver::Hold(Key::MouseLeft, false);
    }

    /// Where the game is, in as much detail as a player would see a change in.
    std::string Place() const
    {
        using namespace Game;
        std::string place(Scenes::Active().Name());
        for (const Framework::UI::MenuManager* menu : Scenes::FindAll<Framework::UI::MenuManager>()) {
            for (const Framework::UI::MenuPage* page : {menu->TopPage(), menu->TopDialog()})
                place += fmt::format("/{}", page ? page->GetObject().Name : "-");
        }
        if (const Ref<Framework::UI::TutorialPage> lesson = Framework::UI::Tutorial::ShowingPage())
            place += fmt::format(" lesson {}", lesson->GetObject().Name);
        if (const Ref<Hud> hud = Hud::Instance()) {
            place += fmt::format(" results {} offer {} paused {}", Driver::IsShown(hud->ResultsScreen.Get()),
                                 Driver::IsShown(hud->ContinueScreen.Get()), Framework::Global::IsGamePaused);
            if (const Ref<Player> player = ActorManager::MainPlayer())
                place += fmt::format(" health {:.0f}", player->GetHealth()->CurrentHealth());
            place += fmt::format(" kills {} enemies {}", m_Report->Kills, ActorManager::EnemyAliveCount());
        }
        return place;
    }

    void WatchForProgress()
    {
        std::string place = Place();
        if (place != m_Place) {
            if (m_Place.find(" results ") == std::string::npos && place.find(" results ") != std::string::npos)
                ++m_Battles;
            ++m_Places;
            Log::Info("The monkey is at {}", place);
            m_Place = std::move(place);
            m_LastChange = Time::RealNow();
            return;
        }
        Expect(Time::RealNow() - m_LastChange < StuckLimit, fmt::format("a way on from \"{}\"", m_Place));
    }

    void NoteSave()
    {
        const Ref<Game::SaveGame> save = Game::SaveGame::MyInstance();
        if (!save || !save->ActiveProfile())
            return;
        const Game::Profile& profile = save->GetProfile();
        const Stored held{*profile.Database, profile.XP, *profile.LastSaveDateTime};
        // Counted as the game makes them: when the disk takes each is the disk's business, and two that come faster
        // than it syncs are stored as one.
        if (!held.IsSameSave(m_Made)) {
            ++m_Saves;
            m_Made = held;
            if (m_HasStored)
                m_SinceStored.push_back(held);
        }
        // A save whose write failed is not there for a restart to find. A later flush may still get it through.
        if ((m_HasStored && held.IsSameSave(m_Stored)) || !IsSaveOnDisk(*save))
            return;
        m_HasStored = true;
        m_Stored = held;
        m_SinceStored = {held};
        // A test that kills the game reads these to know what a restart must find.
        Log::Info("Progress stored: {:016x}",
                  std::hash<std::string>()(m_Stored.Database + std::to_string(m_Stored.Xp)));
    }

    /// The save's value and its checksum, as the game holds them, are what the store's file holds.
    static bool IsSaveOnDisk(const Game::SaveGame& save)
    {
        const std::string key = Framework::Utility::GenerateMD5(save.SaveKey());
        const PrefsStore& store = PrefsStore::Get();
        return Prefs::Has(key) && store.IsStored(key) &&
               store.IsStored(Framework::IO::SecurePrefs::GetCheckSumKey(key));
    }

    int m_Minutes = 5;
    Driver* m_Driver = nullptr;
    Report* m_Report = nullptr;
    RandomGenerator m_Dice;
    std::string m_Place;
    double m_LastChange = 0;
    Stored m_Made;
    Stored m_Stored;
    std::vector<Stored> m_SinceStored;  ///< The saves that the game made from the last one noted as stored on.
    bool m_HasStored = false;
    int64_t m_Acts = 0, m_Places = 0, m_Battles = 0, m_Saves = 0;
};

const Registered<Monkey>
    s_Monkey("monkey",
             "Random clicks, drags, keys, focus changes and resizes through menus and battles; fails if it sticks");

}  // namespace
}  // namespace Thalor::Playtest
