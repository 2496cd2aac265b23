/*
 * Shows the level and progress from the save game, refreshed on enabling, on an XP change and on a
 * language change.
 */
#include "game/menus/widgets/XpUI.h"

#include "engine/canvas/UiText.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/ImageFill.h"
#include "game/battle/hud/HeartPoundingTransform.h"
#include "game/core/Format.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

void XpUI::OnCreate()
{
    m_HeartPounding = Lable->GetObject().Require<HeartPoundingTransform>();
    GameEvents::XpChanged.Add(this, &XpUI::Valid);
    Framework::Localization::LanguageChanged.Add(this, &XpUI::Valid);
}

void XpUI::OnEnable()
{
    // Stored before Valid compares, so that enabling by itself does not pulse the label.
    m_PreLevel = SaveGame::MyInstance()->XpToLevel();
    Valid();
}

void XpUI::Valid()
{
    float progress = 0;
    const int64_t level = SaveGame::MyInstance()->XpToLevel(progress);
    Fill->SetValue(progress);
    Lable->Text = Format::GetLevel(level);
    // Going from 4 to 5 pulses once: the exchange stores 5, so the next call finds no difference.
    if (std::exchange(m_PreLevel, level) != level)
        m_HeartPounding->Pound();
}

}  // namespace Thalor::Game
