/*
 * Keeps the texts for balances, counts and prices current without a database read in every frame.
 * A change event enables the component concerned, whose next Update writes the number and disables
 * it again. EntityPriceText listens to nothing and gets its price from its caller.
 */
#include "framework/core/localization/Localization.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/menus/widgets/CurrencyText.h"
#include "game/menus/widgets/EntityCountText.h"
#include "game/menus/widgets/EntityPriceText.h"

namespace Thalor::Game {

using Framework::Managers::Database;

void CurrencyText::Start()
{
    GameDatabase::Instance()->CurrencyChanged.Add(this, [this](Database&, CurrencyType changed) {
        if (changed == Currency)
            SetEnabled(true);
    });
    Framework::Localization::LanguageChanged.Add(this, [this] { SetEnabled(true); });
}

void CurrencyText::Update()
{
    Show();
    SetEnabled(false);
}

void CurrencyText::Show()
{
    m_Count = GameDatabase::Instance()->GetCurrencyCount(Currency);
    m_Text->Text = Format::Convert(m_Count);
}

void EntityCountText::Start()
{
    m_Text = GetObject().Get<UiText>();
    GameDatabase::Instance()->EntityCountChanged.Add(this, [this](Database&, int changedId) {
        if (changedId == EntityId)
            SetEnabled(true);
    });
}

void EntityCountText::Update()
{
    // Returning before SetEnabled(false) keeps the component looking until an id is set. An id
    // changed after that shows only once the component is enabled again.
    if (EntityId <= 0)
        return;
    m_Count = GameDatabase::Instance()->GetEntityCount(EntityId);
    // The text is optional, and Count is brought up to date without it.
    if (m_Text)
        m_Text->Text = Format::Convert(m_Count);
    SetEnabled(false);
}

void EntityPriceText::UpdateText(const Price& price)
{
    if (m_Text)
        m_Text->Text = Format::Convert(price.Count);
}

}  // namespace Thalor::Game
