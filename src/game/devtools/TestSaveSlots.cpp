/*
 * Copies whole profiles between the active game and the preference store, with a small panel of
 * slots to do it from. Start() builds the panel once, hidden, and the "S" button toggles it; each
 * slot's buttons call back into Save() or Load() with the slot's index. Saving turns the profile
 * into XML text under the slot's key, and loading parses that text into a new profile, swaps it in
 * and goes to the main menu.
 */
#include "game/devtools/TestSaveSlots.h"

#include "engine/imgui/Gui.h"
#include "engine/storage/Prefs.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/io/SaveUtil.h"
#include "game/core/GameDatabase.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

using Framework::GUI::GridUnitType;
using Framework::GUI::Orientation;

/// Rows for the vertical axis, columns for the horizontal one.
void AddStars(Framework::GUI::GridPanel& grid, Orientation axis, std::initializer_list<float> weights)
{
    for (const float weight : weights)
        grid.AddDefinition(axis, weight, GridUnitType::Star);
}

}  // namespace

TestSaveSlots::Slot::Slot(TestSaveSlots& owner, int index)
    : Index(index), Owner(owner), m_Lbl(Controls.Add<Framework::GUI::Label>(fmt::format("Slot {}", index + 1))),
      m_BtnLoad(Controls.Add<Framework::GUI::Button>("Load")), m_BtnSave(Controls.Add<Framework::GUI::Button>("Save"))
{
    AddStars(*this, Orientation::Vertical, {1, 1, 1});
    // Added after the label and buttons, so it has to be sent to the back or it would cover them.
    auto& background = Controls.Add<Framework::GUI::Box>();
    background.SetRowSpan(3);
    Controls.BringToBack(background);
    m_Lbl.SetRow(0);
    m_BtnLoad.SetRow(1);
    m_BtnLoad.SetMargin({8, 4, 8, 0});
    m_BtnSave.SetRow(2);
    m_BtnSave.SetMargin({8, 4, 8, 8});
    // The handlers look up Owner at the click, and do nothing if the screen is gone by then.
    m_BtnLoad.Click.Add([this] {
        if (Owner)
            Owner->Load(Index);
    });
    m_BtnSave.Click.Add([this] {
        if (Owner)
            Owner->Save(Index);
    });
}

// Keys count from 0 and labels from 1: the slot shown as "Slot 1" is stored under "SAVESLOT0". A
// change to this format would leave slots that are already stored out of reach.
std::string TestSaveSlots::GetSlotKey(int index)
{
    return fmt::format("SAVESLOT{}", index);
}

// Needs Start() to have built the panel and an index from 0 to SlotCount - 1. A control that is
// not a Slot makes the cast throw std::bad_cast.
TestSaveSlots::Slot& TestSaveSlots::GetSlot(int index)
{
    // The background box comes first.
    return dynamic_cast<Slot&>(*m_SlotsPanel->Controls[index + 1]);
}

void TestSaveSlots::Start()
{
    DeveloperScreen::Start();
    Framework::GUI::Frame& frame = GetFrame();
    // Star rows share the height by weight: the middle one, which holds the main panel, gets 5 of
    // 9 parts.
    AddStars(frame.Grid(), Orientation::Vertical, {1, 5, 3});
    AddStars(frame.Grid(), Orientation::Horizontal, {1});

    auto& main = frame.Controls().Add<Framework::GUI::GridPanel>();
    main.SetRow(1);
    AddStars(main, Orientation::Vertical, {1, 5});
    AddStars(main, Orientation::Horizontal, {10, 1});
    m_MainPanel = main;

    auto& openHide = main.Controls.Add<Framework::GUI::Button>("S");
    openHide.SetColumn(1);
    openHide.Click.Add([this] { ToggleSlots(); });
    m_BtnOpenHide = openHide;

    auto& slots = main.Controls.Add<Framework::GUI::GridPanel>();
    slots.SetRow(1);
    slots.SetColumnSpan(2);
    slots.SetVisible(false);
    slots.SetPadding({4, 0, 4, 0});
    // This box must stay the first control in the panel, as GetSlot() counts on it. The span is
    // kept at 1 or more even when there are no slots.
    slots.Controls.Add<Framework::GUI::Box>().SetColumnSpan(std::max(SlotCount, 1));
    m_SlotsPanel = slots;
    // SlotCount is read here only, so a later change adds no slots. Each slot brings its own
    // column of equal width.
    for (int index = 0; index < SlotCount; ++index) {
        slots.AddDefinition(Orientation::Horizontal, 1, GridUnitType::Star);
        auto& slot = slots.Controls.Add<Slot>(*this, index);
        slot.SetColumn(index);
        if (index == 0)
            slot.SetMargin({4, 4, 0, 4});
        else if (index == SlotCount - 1)
            slot.SetMargin({0, 4, 4, 4});
        else
            slot.SetMargin({2, 4, 2, 4});
    }

    if (Skin) {
        // Each pointer aims at one style but shares ownership of the whole skin, so the style
        // cannot outlive the skin it belongs to. ForceUpdate() then sets the sizes without waiting
        // for the first Update().
        m_DFS.Add({Skin, &Skin->Label}, 0.15f);
        m_DFS.Add({Skin, &Skin->Button}, 0.11f);
        m_DFS.ForceUpdate();
    }
}

void TestSaveSlots::Update()
{
    DeveloperScreen::Update();
    if (Skin)
        m_DFS.Update();
}

void TestSaveSlots::BeforeGuiPass()
{
    Gui::SetSkin(Skin);
}

void TestSaveSlots::ToggleSlots()
{
    // The panel's visibility is the only record of being open; BlockScreen is set from it after
    // the switch, so the two agree.
    m_SlotsPanel->SetVisible(!m_SlotsPanel->IsVisible());
    if (BlockScreen)
        BlockScreen->SetActive(m_SlotsPanel->IsVisible());
}

void TestSaveSlots::Save(int slotIndex)
{
    SaveGame& saves = *SaveGame::MyInstance();
    const std::shared_ptr<Framework::IO::IProfile> profile = saves.ActiveProfile();
    if (!profile)
        return;
    // The profile holds the economy as of its last save: bring it up to date, or the slot would lose what was earned
    // since.
    saves.Save(false);
    const std::string text = Framework::IO::SaveUtil::SaveToXmlContent(*profile);
    // An empty result is not stored, so the slot keeps what it held before.
    if (!text.empty())
        Prefs::SetString(GetSlotKey(slotIndex), text);
}

void TestSaveSlots::Load(int slotIndex)
{
    const std::string text = Prefs::GetString(GetSlotKey(slotIndex));
    if (text.empty())
        return;
    try {
        SaveGame& saves = *SaveGame::MyInstance();
        // The text is read into a fresh profile, not the active one, so if parsing throws, the
        // active profile has not been replaced.
        const std::shared_ptr<Framework::IO::IProfile> profile = saves.CreateProfile();
        Framework::IO::SaveUtil::LoadFromXmlContent(*profile, text);
        saves.ReplaceActiveProfile(profile);
        // The economy goes into the database before the save below. Save() writes the database's
        // economy into the profile, so saving first would overwrite the loaded economy with that
        // of the game being left.
        if (const std::string& economy = *saves.GetProfile().Database; !economy.empty())
            GameDatabase::Instance()->Load(economy);
        saves.Save(false);
        // Comes last, so that the menu starts with the new profile and economy in place.
        Framework::SceneLoadManager::Instance()->Load(SceneNames::MainMenu);
    } catch (const std::exception& error) {
        Log::Error("Save slot {} could not be loaded: {}", slotIndex + 1, error.what());
    }
}

}  // namespace Thalor::Game
