/*
 * Plays a movie from start to end within one call to Play, while the caller waits. Playback::Run
 * takes over sound and mouse through an Intermission, then on each tick queues sound ahead, shows
 * the pictures that are due, raises Movie::Advanced and searches the input queue for a wish to
 * leave. A MovieError from any of this becomes a logged warning and the result Failed.
 */
#include "engine/movie/Movie.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputState.h"
#include "engine/movie/MovieStream.h"
#include "engine/movie/MovieView.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

#include <thread>

namespace Thalor::Engine {
namespace {

// Seconds.
constexpr double Tick = 1.0 / 60;
constexpr double SoundLead = 0.5;
/// A movie whose pictures end this much before the length it claims was cut.
constexpr double ShortfallAllowed = 0.5;

/// Holds the game's sound and frees the mouse for as long as it lives, and keeps the time that passes meanwhile.
class Intermission {
public:
    Intermission()
    {
        AudioListener::SetPaused(true);
        Input::SetMouseCaptured(false);
    }
    Intermission(const Intermission&) = delete;
    Intermission& operator=(const Intermission&) = delete;
    // Runs however Run ends, by finishing, skipping or throwing, so the game gets its sound and
    // mouse back as they were.
    ~Intermission()
    {
        AudioSystem::Get().ClearMovieSound();
        AudioListener::SetPaused(m_WasSoundPaused);
        Input::SetMouseCaptured(m_WasMouseCaptured);
        // Under a virtual clock WaitUntil has already accounted for each wait, and doing so here
        // would count the time twice.
        if (!Time::Driver::IsVirtual())
            Time::AccountForPause(Elapsed());
    }

    double Elapsed() const { return Time::RealNow() - m_Start; }

    void WaitUntil(double elapsed) const
    {
        if (Time::Driver::IsVirtual())
            Time::AccountForPause(elapsed - Elapsed());
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(elapsed - Elapsed()));
    }

private:
    // These three are set before the constructor's body runs, and so hold the state from before it
    // pauses the sound and frees the mouse.
    double m_Start = Time::RealNow();
    bool m_WasSoundPaused = AudioListener::IsPaused();
    bool m_WasMouseCaptured = Input::IsMouseCaptured();
};

/// What begins during a movie is the movie's. Releases stay for the game, or its keys would stick.
bool BelongsToMovie(const InputEvent& event)
{
    using enum InputEvent::Kind;
    return event.Type == KeyDown || event.Type == Character || event.Type == Wheel || event.Type == FingerDown;
}

class Playback {
public:
    Playback(const std::filesystem::path& file, MovieControls controls)
        : m_Controls(controls), m_Pictures(file), m_Sound(file), m_View(controls == MovieControls::Minimal)
    {}

    MovieResult Run()
    {
        const Intermission intermission;
        // Once the pictures run out, the loop goes on until DueTime, which leaves the last one its
        // time on the screen.
        for (double now = 0; m_HasPictures || now < m_Pictures.DueTime(); now = intermission.Elapsed()) {
            QueueSound(now + SoundLead);
            ShowPicture(now);
            Movie::Advanced.Raise(now);
            if (ViewerLeaves())
                return MovieResult::Skipped;
            intermission.WaitUntil(now + Tick);
        }
        // With a claimed length of 60 seconds, pictures that end at 59.3 raise the error and ones
        // that end at 59.7 do not.
        if (m_Pictures.DueTime() < m_Pictures.Duration() - ShortfallAllowed)
            throw MovieError("It breaks off");
        return MovieResult::Finished;
    }

private:
    void QueueSound(double until)
    {
        // At the start this queues blocks until 0.5 seconds are covered, and later ticks only top
        // that up. When the sound ends first, the pictures go on without it.
        while (m_SoundQueued < until) {
            const std::optional<std::span<const StereoFrame>> block = m_Sound.Read();
            if (!block)
                return;
            AudioSystem::Get().PushMovieSound(*block);
            m_SoundQueued += double(block->size()) / MixRate;
        }
    }

    void ShowPicture(double now)
    {
        bool hasChanged = false;
        // After a late tick several pictures may be due. Each is stepped through, but Show runs
        // once, with the last. Pictures advance even while the screen is not drawing, so that the
        // movie still reaches its end.
        while (m_HasPictures && m_Pictures.DueTime() <= now) {
            if (Screen::IsDrawing())
                m_View.SetPicture(m_Pictures.Picture(), m_Pictures.Aspect());
            m_HasPictures = m_Pictures.Advance();
            hasChanged = true;
        }
        if (hasChanged && Screen::IsDrawing())
            m_View.Show(m_Pictures.Duration() > 0 ? float(now / m_Pictures.Duration()) : 0);
    }

    /// Works on the queue alone: the interrupted frame may be in the middle of reading its own input.
    bool ViewerLeaves()
    {
        Window::Get().PollEvents();
        InputState& input = InputState::Get();
        bool asksToLeave = false;
        for (const InputEvent& event : input.Queued()) {
            // Input's own mouse position stands still while events only wait in the queue, so the
            // place of a click is followed here. Moves stay queued and are read again on the next
            // tick, ending at the same place.
            if (event.Type == InputEvent::Kind::MouseMove)
                m_Pointer = event.Position;
            asksToLeave |= AsksToLeave(event);
        }
        input.Unqueue(BelongsToMovie);
        // Quitting the application ends even a locked movie.
        return Application::IsQuitting() || (asksToLeave && m_Controls != MovieControls::Locked);
    }

    bool AsksToLeave(const InputEvent& event) const
    {
        if (event.Type == InputEvent::Kind::FingerDown)
            return m_View.IsOnCloseButton(event.Position);
        // A key held down since before the movie sends only repeats, which must not skip it.
        if (event.Type != InputEvent::Kind::KeyDown || event.IsRepeat)
            return false;
        return event.Code == Key::Escape || (event.Code == Key::MouseLeft && m_View.IsOnCloseButton(m_Pointer));
    }

    MovieControls m_Controls;
    PictureStream m_Pictures;
    SoundStream m_Sound;
    MovieView m_View;
    bool m_HasPictures = true;
    double m_SoundQueued = 0;  ///< Seconds.
    Vector2 m_Pointer = Input::MousePosition();
};

}  // namespace

MovieResult Movie::Play(const std::filesystem::path& file, MovieControls controls)
{
    try {
        // Playback is built inside the try, so a MovieError while opening the file also ends as
        // Failed.
        return Playback(file, controls).Run();
    } catch (const MovieError& error) {
        Log::Warning("Cannot play the movie {}: {}", file.string(), error.what());
        return MovieResult::Failed;
    }
}

}  // namespace Thalor::Engine
