#pragma once

#include "engine/imgui/GuiStyle.h"
#include "framework/gui/DynamicFontSize.h"
#include "framework/gui/controls/Buttons.h"
#include "game/devtools/DeveloperScreen.h"

namespace Thalor::Game {

/// A row of save slots behind an "S" button: each keeps a whole profile, as plain XML in the preference store, and
/// puts it back in place of the active one.
class TestSaveSlots : public DeveloperScreen {
public:
    /// One slot: its name, and a button each to load and to save it.
    class Slot : public Framework::GUI::GridPanel {
    public:
        int Index = 0;
        Ref<TestSaveSlots> Owner;

        Slot(TestSaveSlots& owner, int index);

    private:
        Framework::GUI::Label& m_Lbl;
        Framework::GUI::Button& m_BtnLoad;
        Framework::GUI::Button& m_BtnSave;
    };

    int SlotCount = 5;
    /// None draws in the default skin, at its fixed sizes.
    std::shared_ptr<GuiSkin> Skin;

    TestSaveSlots() : DeveloperScreen("Frame") {}

    static std::string GetSlotKey(int index);

    /// Stores the active profile under the slot's key.
    void Save(int slotIndex);
    /// Makes the slot's profile the active one and starts the main menu again. An empty slot does nothing; one that
    /// cannot be read is logged and changes nothing.
    void Load(int slotIndex);

    /// Whether the slots are shown, which the "S" button switches. BlockScreen follows.
    bool IsOpen() const override { return m_SlotsPanel && m_SlotsPanel->IsVisible(); }
    Framework::GUI::Button& OpenHideButton() { return *m_BtnOpenHide; }
    Slot& GetSlot(int index);

protected:
    void Start() override;
    void Update() override;
    void BeforeGuiPass() override;

private:
    void ToggleSlots();

    Ref<Framework::GUI::GridPanel> m_MainPanel;
    Ref<Framework::GUI::Button> m_BtnOpenHide;
    Ref<Framework::GUI::GridPanel> m_SlotsPanel;
    Framework::GUI::DynamicFontSize m_DFS;
};

}  // namespace Thalor::Game
