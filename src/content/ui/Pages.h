#pragma once

#include "content/ui/Controls.h"
#include "engine/canvas/Canvas.h"
#include "framework/core/scenes/Fading.h"
#include "framework/ui/InOutPage.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/RectMask.h"

namespace Thalor::Content::Kit {

using UI::DialogResult;

/// The sort orders of the canvases, from the bottom up.
namespace Order {

inline constexpr int Hud = 0;
inline constexpr int Menu = 10;
inline constexpr int PauseMenu = 20;
inline constexpr int SharedMenu = 30;
inline constexpr int Tutorial = 40;
inline constexpr int Services = 45;
inline constexpr int Fade = 50;

}  // namespace Order

/// Makes the object a canvas over the whole screen.
Canvas& AddCanvas(SceneObject& object, int sortOrder = Order::Hud);
/// A cover on a canvas of its own, fading by the real clock. It starts clear; set FadeInOnAwake to start covered.
Framework::Fading& AddFader(Node parent, float seconds = 0.4f, Color color = Color::Black);
/// Darkens its parent, which must fill the screen, but for a gold-framed hole.
UI::RectMask& AddTutorialMask(Node parent);

struct PageParts {
    SceneObject& Body;    ///< 1144 by 540.
    SceneObject& Corner;  ///< 380 by 72, at the end of the title's line: room for the balances.
    UiText& Title;
    UiButton& Back;
};

struct DialogParts {
    SceneObject& Body;     ///< The panel's inside, between the title and the buttons: 72 narrower and 160 lower.
    SceneObject& Buttons;  ///< A Row.
    UiText& Title;
};

/// Open leaves the panel out, for a body of tabs or panels of its own.
enum class PageLook : uint8_t { Framed, Open };

struct Answer {
    DialogResult Result;
    std::string_view Key;  ///< Empty for a button that the dialog's links label.
    Kit::Look Look = Kit::Look::Plain;
};

// What the templates below are made of, for a component that is already on its object.
void DressMenu(UI::MenuManager& menu, int sortOrder);
void DressBlankPage(UI::MenuPage& page);
PageParts DressPage(UI::MenuPage& page, std::string_view titleKey, PageLook look);
DialogParts DressDialog(UI::Dialog& dialog, std::string_view titleKey, Vector2 size);
void DressMessage(UI::Dialog& dialog, const DialogParts& parts, std::initializer_list<Answer> answers);

/// Adds a button that closes the dialog with a result. A No, a Cancel or a lone OK also becomes its BackResult.
UiButton& AddAnswer(UI::Dialog& dialog, Node buttons, const Answer& answer, float width = 210);

/// Makes the object a canvas with a menu manager and the dimmer behind its dialogs.
template <std::derived_from<UI::MenuManager> T = UI::MenuManager>
T& AddMenu(SceneObject& object, int sortOrder = Order::Menu)
{
    return object.Add<T>([sortOrder](T& menu) { DressMenu(menu, sortOrder); });
}

/// An empty, see-through page or dialog with a Transition. It knows its menu and starts inactive, so its OnCreate waits
/// for its first show. Activate one that has to run from the start: the main and pause menus put it away again.
template <std::derived_from<UI::MenuPage> T = UI::InOutPage>
T& AddBlankPage(Node menu, std::string name)
{
    T& page = Hidden(Group(menu, std::move(name))).template Add<T>();
    DressBlankPage(page);
    return page;
}

template <class T>
struct PageOf : PageParts {
    T& Page;
};

/// The standard page: the backdrop, a title, a back button and a panel.
template <std::derived_from<UI::MenuPage> T = UI::InOutPage>
PageOf<T> AddPage(Node menu, std::string name, std::string_view titleKey, PageLook look = PageLook::Framed)
{
    T& page = AddBlankPage<T>(menu, std::move(name));
    return {DressPage(page, titleKey, look), page};
}

template <class T>
struct DialogOf : DialogParts {
    T& Dialog;
};

/// The standard dialog: a panel under a title ribbon. With an empty key each show gives the title, or none.
template <std::derived_from<UI::Dialog> T = UI::InOutDialog>
DialogOf<T> AddDialog(Node menu, std::string name, std::string_view titleKey = {}, Vector2 size = {640, 360})
{
    T& dialog = AddBlankPage<T>(menu, std::move(name));
    return {DressDialog(dialog, titleKey, size), dialog};
}

/// A standard dialog that shows the title, the message and the icon of each show, with buttons.
template <std::derived_from<UI::Dialog> T = UI::InOutDialog>
T& AddMessageDialog(Node menu, std::string name, std::initializer_list<Answer> answers, Vector2 size = {640, 320})
{
    const DialogOf<T> made = AddDialog<T>(menu, std::move(name), {}, size);
    DressMessage(made.Dialog, made, answers);
    return made.Dialog;
}

/// Makes the button open the page, on the page's own menu.
UiButton& Opens(UiButton& button, UI::MenuPage& page);

}  // namespace Thalor::Content::Kit
