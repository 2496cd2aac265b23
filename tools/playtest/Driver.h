#pragma once

#include "engine/Runtime.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Thalor::Playtest {

/// The game did not do what the scenario needs of it.
struct GoalMissed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws GoalMissed, naming what was expected, unless it holds.
void Expect(bool holds, std::string_view expectation);

/// A player's eyes and hands. It runs the game's frames, reads the scene, and acts only by sending input events.
/// Every length of time is real seconds on the virtual clock, and every wait that runs out throws GoalMissed.
///
/// A widget is named by its object, such as "Continue", after as many of its ancestors as it takes to tell it from
/// others: "Results/Continue".
class Driver {
public:
    static constexpr double Patience = 20;

    /// Seconds that the player stays on each screen between battles, beyond what it takes to read it.
    double Linger = 0;

    using Condition = std::function<bool()>;

    /// Raised after every frame.
    Event<> FrameEnded;

    /// Draws every `drawEvery`th frame, and with 0 only the screenshots; with an empty `pictures` folder those are not
    /// drawn either. Screenshots are numbered on from `screenshotsBefore`.
    Driver(Runtime& runtime, std::filesystem::path pictures, int drawEvery = 0, int screenshotsBefore = 0);

    // Time

    void Frame();
    void Wait(double seconds);
    void WaitUntil(std::string_view expectation, const Condition& condition, double seconds = Patience);
    /// Until it is the active scene and no cover lies over it.
    void WaitForScene(std::string_view name, double seconds = Patience);
    /// WaitUntil, putting away the lessons and dialogs that come up meanwhile.
    void PressOnUntil(std::string_view expectation, const Condition& condition, double seconds = Patience);

    // Eyes

    /// Whether it is the active scene.
    static bool IsIn(std::string_view scene);
    /// Whether there is such a screen and it is active in its scene.
    static bool IsShown(const Component* screen);
    /// The first active element of that name; null when there is none.
    static SceneObject* Find(std::string_view path);
    /// Whether a click on its middle would reach it, and it would respond.
    static bool CanClick(const SceneObject& widget);
    static bool CanClick(std::string_view path) { return FindClickable(path) != nullptr; }
    /// Whether a lesson or a dialog wants an answer.
    static bool IsInterrupted();

    /// Throws GoalMissed when two dialogs, or a dialog and a lesson, are on the screen at once.
    static void ExpectOneThingAsked();
    /// Runs one frame and keeps its picture as "NN-name.png". The frame runs also when nothing is drawn, so that
    /// pictures never change a run. What it shows asks one thing at a time.
    void Screenshot(std::string_view name);
    int ScreenshotCount() const { return m_ScreenshotCount; }

    // Hands

    /// Waits until it can be clicked, putting away the lessons and dialogs that are in the way.
    void Click(std::string_view path);
    void Click(const SceneObject& widget);
    void ClickAt(Vector2 screenPosition);
    void Tap(Key key);
    /// Takes effect in the next frame. Does nothing when the key is already so.
    static void Hold(Key key, bool down);

    /// Reads the lesson's page or the dialog that is on top, and does what it asks; a question is declined. False when
    /// there is none.
    bool Dismiss();

private:
    static SceneObject* FindClickable(std::string_view path);
    void AnswerLesson();
    void AnswerDialog();

    Runtime& m_Runtime;
    std::filesystem::path m_Pictures;
    int m_DrawEvery;
    int64_t m_FrameCount = 0;
    int m_ScreenshotCount = 0;
};

}  // namespace Thalor::Playtest
