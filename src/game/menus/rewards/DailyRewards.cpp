/*
 * Runs a numbered series of daily rewards from two values in the profile: the day to claim next
 * and the time when the wait for it began. A new start and a claim both write the two together.
 * The tab builds one card per reward and derives its look by comparing its day with the next one,
 * while the button polls for a claimable reward. Elapsed time is read from the universal clock,
 * and a series starts only once that has synced.
 */
#include "game/menus/rewards/DailyRewards.h"

#include "framework/core/localization/Localization.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/ui/InfoDialog.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/PrefsData.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/rewards/Payout.h"
#include "game/menus/widgets/TimerText.h"

namespace Thalor::Game {

using Framework::Localization;
using Framework::UniversalTime;
using Framework::UI::InfoDialog;

namespace {

// Seconds
constexpr double OneDay = 86'400;
// Measured from the start of the wait, so it leaves one day for claiming after the one-day wait.
constexpr double LongestGap = 2 * OneDay;
constexpr float CheckInterval = 2;

constexpr Color ClaimedColor{0, 1, 0, 1};
constexpr Color UnclaimedColor{1, 0, 0, 1};

std::vector<Price>& Rewards()
{
    return GameDatabase::Instance()->DailyRewards;
}

bool IsClockSynced()
{
    return UniversalTime::Instance() && UniversalTime::Instance()->IsSynced();
}

bool IsSeriesFinished()
{
    // With 7 rewards, the series is finished once the next day is 8.
    return std::ssize(Rewards()) < SaveGame::MyInstance()->GetProfile().NextDailyReward;
}

double SecondsSinceClaim()
{
    return (UniversalTime::Now() - SaveGame::MyInstance()->GetProfile().LastGetDailyDateTime->ToSystem())
        .TotalSeconds();
}

// The time is set along with the day, so even the first reward comes after a full day's wait.
void StartWaitingFor(int day)
{
    Profile& profile = SaveGame::MyInstance()->GetProfile();
    profile.NextDailyReward = day;
    profile.LastGetDailyDateTime = Framework::IO::DateTime(UniversalTime::Now());
}

}  // namespace

void DailyPackage::GetReward()
{
    Owner->GetReward(*this);
}

void DailyPackage::ShowVideoChanceResult(bool result)
{
    if (!result)
        return;
    SuggestButton->SetActive(false);
    Owner->DoublePrice(*this);
}

void DailyPackage::OnCreate()
{
    // Owner is set just after the card is instantiated, so it is read when the timer finishes and
    // not here.
    Timer->GetObject().Require<TimerText>().Finish.Add(this, [this] { Owner->UpdatePackageStates(); });
}

void DailyRewardTab::CheckUserDaily()
{
    if (!IsClockSynced() || IsSeriesFinished())
        return;
    if (SaveGame::MyInstance()->GetProfile().NextDailyReward <= 0 || SecondsSinceClaim() > LongestGap)
        StartWaitingFor(1);
}

void DailyRewardTab::UpdatePackageStates()
{
    for (int day = 1; const Ref<DailyPackage>& package : m_Packages)
        UpdatePackage(*package, day++);
}

void DailyRewardTab::GetReward(const DailyPackage& package)
{
    PayOut(Rewards().at(IndexOf(package)));
    // Moves the series on before the end is tested and the cards are redrawn: claiming day 7 of 7
    // makes the next day 8, which retires the tab.
    StartWaitingFor(SaveGame::MyInstance()->GetProfile().NextDailyReward + 1);
    if (IsSeriesFinished()) {
        Retire();
        PrefsData::DailyVideoChance = false;
    }
    UpdatePackageStates();
    SaveGame::MyInstance()->Save();
}

void DailyRewardTab::DoublePrice(const DailyPackage& package)
{
    // Changes the amount in the loaded reward table, which both the card's text and the payout
    // read.
    Rewards().at(IndexOf(package)).Count *= 2;
    PrefsData::DailyVideoChance = false;
    UpdatePackageStates();
}

void DailyRewardTab::OnEnable()
{
    if (IsSeriesFinished())
        return Retire();
    if (m_Packages.empty()) {
        if (!IsClockSynced())
            return InfoDialog::Show({}, Localization::GetText("NoInternetDailyMsg"), InfoDialog::DialogSize::Small);
        CheckUserDaily();
        CreatePackages();
    }
    UpdatePackageStates();
}

void DailyRewardTab::CreatePackages()
{
    while (m_Packages.size() < Rewards().size())
        m_Packages.emplace_back(Prefab->Instantiate(*Content).Require<DailyPackage>())->Owner = this;
}

void DailyRewardTab::UpdatePackage(DailyPackage& package, int day) const
{
    const Price& reward = Rewards().at(size_t(day - 1));
    const int next = SaveGame::MyInstance()->GetProfile().NextDailyReward;
    package.Header->Color = day < next ? ClaimedColor : UnclaimedColor;
    package.ClaimedMark->SetActive(day < next);
    package.DayName->Text = Format::WithNumber(Localization::GetText("Day"), day);
    package.CurrencyIcon->Sprite = reward.Currency == CurrencyType::Coin ? Coin : Diamond;
    package.Reward->Text = Format::ConvertPrice(reward.Count);
    package.SuggestButton->SetActive(false);

    // After 80,000 seconds 6,400 are left, so the timer shows; after 90,000 the wait is -3,600 and
    // the claim button shows instead.
    const double wait = OneDay - SecondsSinceClaim();
    const bool isWaiting = day == next && wait >= 0;
    package.GetButton->SetActive(day == next && !isWaiting);
    package.Timer->GetObject().SetActive(isWaiting);
    // A whole day would read 00:00:00.
    if (isWaiting)
        package.Timer->GetObject().Require<TimerText>().Set(std::min(wait, OneDay - 1));
}

// A card that is not in the list gives the list's size, which at() in the callers rejects by
// throwing.
size_t DailyRewardTab::IndexOf(const DailyPackage& package) const
{
    return size_t(std::ranges::find(m_Packages, &package, &Ref<DailyPackage>::Get) - m_Packages.begin());
}

void DailyRewardTab::Retire()
{
    GetObject().SetActive(false);
    TabButton->SetActive(false);
}

void DailyRewardButton::OnEnable()
{
    Check();
    m_CheckTW.Begin(CheckInterval);
}

void DailyRewardButton::Update()
{
    if (!m_CheckTW.IsEnabledAndOver())
        return;
    m_CheckTW.Begin(CheckInterval);
    Check();
}

void DailyRewardButton::Check()
{
    if (!GameDatabase::Instance())
        return Button->SetActive(false);
    // The clock is tested first, so that the check made once per run is not used up before the
    // sync.
    if (IsClockSynced() && !std::exchange(*s_IsSynced, true))
        DailyRewardTab::CheckUserDaily();
    Button->SetActive(IsClockSynced() && SecondsSinceClaim() >= OneDay);
    if (IsSeriesFinished())
        GetObject().SetActive(false);
}

}  // namespace Thalor::Game
