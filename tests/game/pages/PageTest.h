#pragma once

#include "engine/canvas/UiText.h"
#include "engine/platform/Screen.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/SharedMenu.h"
#include "support/BattleTest.h"

namespace Thalor {

/// Works the menus by pointer.
class PageTest : public BattleTest {
protected:
    using Language = Framework::Language;
    using Localization = Framework::Localization;

    explicit PageTest(Display output = Display::None) : BattleTest(output)
    {
        Screen::SuspendDrawing(true);
        Localization::SetSelectedLanguage(Language::English);
    }

    static Framework::UI::MenuManager& Menu() { return *Game::SharedMenu::Instance()->ActiveMenu(); }
    /// The dialog or page that takes input.
    static Framework::UI::MenuPage& Top() { return *Ref(Menu().TopDialog() ? Menu().TopDialog() : Menu().TopPage()); }
    static Rect RectOf(const Component& element) { return RectTransform::Of(element.GetObject()).ScreenRect(); }

    void Settle() { RunSeconds(0.3); }

    /// With the question about the graphics answered before, as it would cover the menu.
    void OpenMenu()
    {
        Game::PrefsData::PerformanceChecked = true;
        Scenes::Load(Game::SceneNames::MainMenu);
        RunSeconds(1.5);
    }

    void ClickOn(const Component& element)
    {
        Click(RectOf(element).Center());
        Settle();
    }

    /// Clicks the element of that name on the top page or dialog.
    void Choose(std::string_view name)
    {
        Press(Top(), name);
        Settle();
    }

    /// Leaves a picture, and checks that no text runs out of its box.
    void Inspect(std::string_view name)
    {
        Snapshot().SavePng(PicturePath(fmt::format("page-{}-{}", name, NameOf(Localization::SelectedLanguage()))));
        for (const UiText* text : Top().GetObject().GetAllInChildren<UiText>())
            EXPECT_TRUE(text->Layout().Fits()) << name << ": " << text->Text;
    }
};

}  // namespace Thalor
