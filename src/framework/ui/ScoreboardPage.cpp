/*
 * Sends requests to a score board and lets its completion events steer the page. A fetch locks the
 * page until its handler unlocks it; that handler only sets a flag, and the next update draws the
 * list. A finished post may start another fetch.
 */
#include "framework/ui/ScoreboardPage.h"

namespace Thalor::Framework::UI {

void ScoreboardPage::Show(bool wasInStack)
{
    MenuPage::Show(wasInStack);
    SetIndicator(false);
    if (m_FirstTime)
        return;
    // True means that the first show is already behind, so later shows neither subscribe again nor
    // fetch.
    m_FirstTime = true;
    // Bound to the page, so a board that outlives it calls nobody; one that dies first takes the handlers along.
    Scoreboard->PostCompleted.Add(this, &ScoreboardPage::Scoreboard_PostCompleted);
    Scoreboard->GetCompleted.Add(this, &ScoreboardPage::Scoreboard_GetCompleted);
    if (!Scoreboard->IsBusy() && GetOnFirstShow)
        Get();
}

void ScoreboardPage::Get()
{
    // A request made while the board is busy is dropped, not queued, and the page is not locked
    // for it.
    if (Scoreboard->IsBusy())
        return;
    Scoreboard->Get(Id());
    EnablePage(false);
    SetIndicator(true);
}

void ScoreboardPage::Submit()
{
    // Only nullopt means nothing to post; an empty vector is still sent.
    const std::optional<std::vector<IScoreboard::Field>> fields = GetPostFields();
    if (fields)
        Scoreboard->Post(*fields);
    else
        EnablePage(true);
}

void ScoreboardPage::Update()
{
    // The flag is cleared before the reply is looked at, so each list is drawn once and an empty
    // reply is not tried again.
    if (std::exchange(m_ReloadTable, false)) {
        const Ref<IScoreboard> board = Scoreboard;
        if (board && !board->GetResult().empty())
            UpdateList(board->GetResult());
    }
    MenuPage::Update();
}

void ScoreboardPage::Scoreboard_GetCompleted()
{
    EnablePage(true);
    SetIndicator(false);
    if (!Scoreboard->Error().empty())
        ShowError(Scoreboard->Error());
    else
        m_ReloadTable = true;
}

void ScoreboardPage::Scoreboard_PostCompleted()
{
    // Has to precede Get, which disables the page again until the list arrives.
    EnablePage(true);
    if (!Scoreboard->Error().empty())
        ShowError(Scoreboard->Error());
    else if (GetAfterPost)
        Get();
}

void ScoreboardPage::SetIndicator(bool active)
{
    if (LoadingIndicator)
        LoadingIndicator->SetActive(active);
}

}  // namespace Thalor::Framework::UI
