#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

#include <functional>
#include <string>

namespace Thalor::Framework::UI {
class TutorialPage;
}

namespace Thalor::Playtest {

/// A second hand that does what each lesson of the battle says: once it has read the page, it presses the first key
/// that the page names, and looks for what the lesson promises, while the page shows or within a second of its end.
class Pupil {
public:
    /// Lessons whose key it pressed, and of those the ones whose promise it saw kept.
    int Pressed = 0;
    int Seen = 0;
    /// Of the rest, those that it saw nothing come of.
    int Missed = 0;

    /// Sends the input for the next frame.
    void Act();

private:
    void Press(const Ref<Framework::UI::TutorialPage>& page);
    void Watch();

    Ref<Framework::UI::TutorialPage> m_Showing;
    double m_ShownAt = 0;
    Ref<Framework::UI::TutorialPage> m_Page;  ///< The last that it pressed for.
    std::string m_Lesson;                     ///< Its lesson's name.
    std::function<bool()> m_HasActed;
    Key m_Held = Key::None;
    double m_GoneAt = 0;  ///< When the page went; 0 while it shows.
    bool m_IsWatching = false;
};

}  // namespace Thalor::Playtest
