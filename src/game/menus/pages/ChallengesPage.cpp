/*
 * Lists the challenges, pays out their levels and brings the Google Play achievements up to the
 * claimed level. The page creates its rows on the first Show, and a row draws itself from its
 * entity in Rebuild, which also tries to start a sync. A sync goes from Idle to Loading and, if
 * steps are missing, to Incrementing, then back to Idle; the service's events drive it.
 * ChallengePassCount separately shows how many challenges are ready to claim.
 */
#include "game/menus/pages/ChallengesPage.h"

#include "framework/core/localization/Localization.h"
#include "game/core/Analytics.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/rewards/Payout.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

using Framework::Localization;
using Plugins::GooglePlayServiceInterface;

void ChallengeItem::SetEntity(Ref<ChallengeEntity> entity)
{
    m_Entity = std::move(entity);
    Rebuild();
}

void ChallengeItem::Rebuild()
{
    if (!m_Entity)
        return;
    UpdateText();
    GetRewardButton->SetActive(m_Entity->CanUpgrade());
    ProgressSection->SetActive(!m_Entity->CanUpgrade());

    const ChallengeLevel& level = ShownLevel();
    const bool levelsRemain = m_Entity->Upgrade().CanLevelUp();
    RewardSection->SetActive(levelsRemain);
    DiamondReward->Text = Format::Convert(level.Diamonds);
    Progress->Text = fmt::format("{} / {}", Format::Convert(m_Entity->Count()), Format::Convert(level.Count));
    // A count of 30 out of 120 fills a quarter. A reached level, or a challenge with no levels
    // left, shows a full bar.
    const bool isOnTheWay = levelsRemain && m_Entity->Count() < level.Count;
    ProgressFill->SetFillAmount(isOnTheWay ? float(m_Entity->Count()) / float(level.Count) : 1);

    for (int i = 0; i < std::ssize(Stars); ++i) {
        // With five stars, three levels and one level claimed, three stars are visible and the
        // first is lit.
        Stars[i]->GetObject().SetActive(i < std::ssize(m_Entity->Levels));
        Stars[i]->SetIsOn(i < m_Entity->Upgrade().CurrentLevel());
    }
    ReportGPGS();
}

void ChallengeItem::UpdateText()
{
    Title->Text = Localization::GetText(m_Entity->TitleKey);
    Description->Text = Format::Counted(m_Entity->DescFormatKey, ShownLevel().Count);
}

void ChallengeItem::GetReward()
{
    if (!m_Entity->CanUpgrade())
        return;
    // The reward must be read before the level rises, since ShownLevel would then give the next
    // one. A level without diamonds still advances.
    if (const int diamonds = ShownLevel().Diamonds; diamonds > 0)
        PayOut(Price(diamonds, CurrencyType::Diamond));

    auto& upgrade = m_Entity->Upgrade();
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    Analytics::UnlockAchievement(m_Entity->AchievementId, upgrade.CurrentLevel());
    Rebuild();
    SaveGame::MyInstance()->Save(true);
}

void ChallengeItem::ReportGPGS()
{
    const auto service = GooglePlayServiceInterface::Instance();
    // A rebuild during a sync starts no second one; Service_Incremented catches up on a level
    // claimed meanwhile.
    if (m_Sync != Sync::Idle || m_Entity->AchievementId.empty() || !service || !service->IsAuthenticated())
        return;
    m_Sync = Sync::Loading;
    service->LoadAchievements();
}

void ChallengeItem::OnCreate()
{
    if (const auto service = GooglePlayServiceInterface::Instance()) {
        service->LoadAchievementsResult.Add(this, &ChallengeItem::Service_AchievementsLoaded);
        service->IncrementAchievementResult.Add(this, &ChallengeItem::Service_Incremented);
    }
}

/// The next one to claim, or the last once all are claimed.
const ChallengeLevel& ChallengeItem::ShownLevel() const
{
    const std::vector<ChallengeLevel>& levels = m_Entity->Levels;
    // With three levels all claimed, the current level is 3 and the index stays at 2. The list
    // must not be empty, or at throws.
    return levels.at(std::min(size_t(m_Entity->Upgrade().CurrentLevel()), levels.size() - 1));
}

void ChallengeItem::Service_AchievementsLoaded(const std::vector<Achievement>& achievements)
{
    // The rows listen to the same service, so a result may come from another row's request.
    if (m_Sync != Sync::Loading)
        return;
    // Going back to Idle first leaves the row ready for a later sync, whichever way this returns.
    m_Sync = Sync::Idle;
    const auto achievement = std::ranges::find(achievements, m_Entity->AchievementId, &Achievement::Id);
    if (achievement == achievements.end())
        return;

    m_SyncedLevel = m_Entity->Upgrade().CurrentLevel();
    // With 30 steps over three levels, each is worth 10. At level 2 the target is 20, so an
    // achievement at 5 steps gets 15 more.
    const int target = m_SyncedLevel * (achievement->TotalSteps / int(m_Entity->Levels.size()));
    if (achievement->CurrentSteps >= target)
        return;
    // The state changes before the call, so that a result arriving within it is still recognised.
    m_Sync = Sync::Incrementing;
    GooglePlayServiceInterface::Instance()->IncrementAchievement(achievement->Id, target - achievement->CurrentSteps);
}

void ChallengeItem::Service_Incremented(const std::string& achievementId, int /*steps*/, bool /*success*/)
{
    if (m_Sync != Sync::Incrementing || achievementId != m_Entity->AchievementId)
        return;
    m_Sync = Sync::Idle;
    // A level claimed during the increment was not part of it, so another round starts.
    if (m_SyncedLevel != m_Entity->Upgrade().CurrentLevel())
        ReportGPGS();
}

void ChallengesPage::Show(bool wasInStack)
{
    MenuPage::Show(wasInStack);
    const bool isNewLanguage = m_Language != Localization::SelectedLanguage();
    m_Language = Localization::SelectedLanguage();
    if (m_Items.empty()) {
        for (const Ref<ChallengeEntity>& challenge : GameDatabase::Instance()->Challenges())
            m_Items.emplace_back(RowTemplate->Instantiate(*Contents).Require<ChallengeItem>())->SetEntity(challenge);
    } else if (isNewLanguage) {
        // Existing rows need just their texts replaced, and that only after a change of language.
        for (const Ref<ChallengeItem>& item : m_Items)
            item->UpdateText();
    }
}

void ChallengesPage::ShowGoogleUI()
{
    if (const auto service = GooglePlayServiceInterface::Instance())
        service->ShowAchievementsUI(false);
}

int ChallengePassCount::CountReady()
{
    return int(std::ranges::count_if(GameDatabase::Instance()->Challenges(),
                                     [](const auto& challenge) { return challenge->CanUpgrade(); }));
}

void ChallengePassCount::OnEnable()
{
    const int ready = CountReady();
    m_Text->SetEnabled(ready > 0);
    m_Text->Text = ready > 0 ? Format::Convert(ready) : "";
}

}  // namespace Thalor::Game
