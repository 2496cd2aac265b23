/*
 * Writes the wave and the attack within it into two texts, at each enabling and again whenever the
 * language changes.
 */
#include "game/menus/widgets/GameInfoUI.h"

#include "engine/platform/Application.h"
#include "framework/core/localization/Localization.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {

using Framework::Localization;

void GameInfoUI::OnCreate()
{
    Localization::LanguageChanged.Add(this, &GameInfoUI::UpdateTexts);
}

void GameInfoUI::UpdateTexts()
{
    const GameDatabase& database = *GameDatabase::Instance();
    Defend->Text = Format::WithNumber(Localization::GetText("Wave"), database.WaveNumber());
    // Wave may be left unset, whereas Defend is written without a check and has to be set.
    if (Wave)
        Wave->Text = Format::WithNumber(Localization::GetText("Attack"), database.AttackInWave());
}

void GameVersionText::Start()
{
    GetObject().Require<UiText>().Text = Application::Version();
}

}  // namespace Thalor::Game
