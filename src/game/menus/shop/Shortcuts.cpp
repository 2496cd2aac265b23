/*
 * Holds the diamond and video shortcuts for waiting times, with the differences between repairs
 * and upgrades kept in one table. Each offer opens a dialog and acts in a closure that runs on
 * Yes. The caller hands in what is to follow: OfferSkip calls it after payment, while OfferVideo
 * passes it to the video player, and the caller then applies the reward through GrantVideoReward.
 */
#include "game/menus/shop/Shortcuts.h"

#include "framework/core/localization/Localization.h"
#include "game/ads/InterstitialUI.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/CostDialog.h"
#include "game/menus/IfYes.h"
#include "game/menus/SharedMenu.h"

namespace Thalor::Game::Shortcuts {
namespace {

using Framework::Localization;

// IsZoneOpen can be asked without an instance of InterstitialUI, whereas Zone is a member that
// needs one.
struct Terms {
    std::string_view SkipKey;
    std::string_view FinishKey;
    std::string_view HalveKey;
    bool (*IsZoneOpen)();
    const std::string& (InterstitialUI::*Zone)() const;
};

const Terms& TermsOf(Wait wait)
{
    static constexpr Terms Repair{"ConfirmBuyMsg", "FinishRepairByVideo", "DoubleRepairByVideo",
                                  &InterstitialUI::IsDoubleRepairEnable, &InterstitialUI::DoubleRepairSpeedZone};
    static constexpr Terms Upgrade{"ConfirmUpgradeMsg", "FinishUpgradeByVideo", "DoubleUpgradeByVideo",
                                   &InterstitialUI::IsDoubleUpgradeEnable, &InterstitialUI::DoubleUpgradeSpeedZone};
    return wait == Wait::Repair ? Repair : Upgrade;
}

// The limit itself counts as short: with a limit of 600, a rest of 600 is ended and 601 is halved.
bool VideoEndsIt(const Task& task)
{
    return task.TimeLeftToComplete() <= GameDatabase::Instance()->MaxDurationOfFullSkipTaskByVideo;
}

}  // namespace

bool HasTimeLeft(const Task& task)
{
    const auto running = GameDatabase::Instance()->GetTasksById(task.ItemId());
    // Tasks are compared by address, so a later task for the same item does not pass for this one.
    return task.TimeLeftToComplete() > 0 &&
           std::ranges::any_of(running, [&task](const auto& other) { return other.get() == &task; });
}

void OfferSkip(Component& owner, std::shared_ptr<Task> task, Wait wait, std::function<void()> skipped)
{
    // The price is set by the time left at the moment of asking and does not fall while the dialog
    // is open.
    const Price price(GameDatabase::Instance()->TimeToDiamond(task->TimeLeftToComplete()), CurrencyType::Diamond);
    const auto skip = [=] {
        // The time is tested before the purchase, so no diamonds are taken for a task that has
        // ended.
        if (!HasTimeLeft(*task) || !GameDatabase::Instance()->Buy(price, 1))
            return;
        // The task is finished before the callback, so a save made there includes the new end.
        task->FinishNow();
        skipped();
    };
    SharedMenu::Instance()->CostDialog->ShowDialog(price, Localization::GetText(TermsOf(wait).SkipKey),
                                                   IfYes(owner, skip));
}

bool DrawVideoChance(Wait wait, float duration)
{
    return TermsOf(wait).IsZoneOpen() && GameDatabase::Instance()->VideoChance(duration);
}

bool HasVideoChance(const Task* task, Wait wait)
{
    return task && task->Reducible() && TermsOf(wait).IsZoneOpen();
}

void OfferVideo(Component& owner, const Task& task, Wait wait, std::function<void(bool, bool)> result)
{
    const Terms& terms = TermsOf(wait);
    // The task is not captured: it is read only to choose the question. Without an InterstitialUI,
    // a Yes does nothing and `result` is not called.
    const auto show = [&owner, zone = terms.Zone, result = std::move(result)] {
        if (const Ref<InterstitialUI> videos = InterstitialUI::MyInstance()) {
            videos->SetActiveZone(std::invoke(zone, *videos));
            videos->Show(&owner, result);
        }
    };
    const std::string_view question = VideoEndsIt(task) ? terms.FinishKey : terms.HalveKey;
    SharedMenu::Instance()->AskDialog->ShowDialog({}, Localization::GetText(question), IfYes(owner, show));
}

void GrantVideoReward(Task& task)
{
    constexpr float Half = 0.5f;
    if (!task.IsCompleted() && task.Reducible())
        VideoEndsIt(task) ? task.FinishNow() : task.Reduce(Half);
    // Cleared after the test above has read it; a second reward for the same task then shortens
    // nothing.
    task.SetReducible(false);
    SaveGame::MyInstance()->Save();
}

}  // namespace Thalor::Game::Shortcuts
