/*
 * Creates the bridge to the games service and, where the service is the local one, prepares that
 * first. Setup turns the catalogue's challenges into achievements and hands over LocalScreens,
 * which draws achievements, records and saved games. All three screens go through one Open, which
 * replaces whatever is showing, and one Close, which removes the screen and tells the caller. At
 * most one close callback is pending at a time.
 */
#include "content/services/GamesServices.h"

#include "content/services/Overlay.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"
#include "framework/core/localization/Format.h"
#include "framework/core/localization/Localization.h"
#include "game/core/GameDatabase.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Content {

using namespace Framework;
using namespace Kit;

namespace {

constexpr Vector2 ScreenSize{760, 600};
constexpr float RowHeight = 64;

// Returns the database's own list, not a copy. AddAchievement relies on that when it compares an
// iterator from one call with the end from another. The database must exist before this is called.
const std::vector<Ref<Game::ChallengeEntity>>& Challenges()
{
    return Game::GameDatabase::Instance()->Challenges();
}

// The default covers the all-time span and any value without a case of its own.
std::string_view KeyOf(LeaderboardTimeSpan span)
{
    switch (span) {
    case LeaderboardTimeSpan::Daily: return "GamesBestToday";
    case LeaderboardTimeSpan::Weekly: return "GamesBestThisWeek";
    default: return "GamesBestEver";
    }
}

// The text stops 250 short of the right edge, which leaves room for what callers add there: 220
// wide and 20 from the edge, so 240 in all.
UiImage& AddRow(Node list, std::string_view icon, std::string text, bool lit = false)
{
    UiImage& row = Card(list, At::Size(0, RowHeight), lit);
    Icon(row, icon, At::Left(14, 0, 44, 44));
    Value(row, At::Fill(72, 0, 250, 0), Style::Body.Bold().Start(), std::move(text));
    return row;
}

void AddAchievement(Node list, const Achievement& achievement)
{
    // An achievement that matches no challenge still gets a row, with its bare id as the text.
    const auto challenge =
        std::ranges::find(Challenges(), achievement.Id, [](const auto& each) { return each->AchievementId; });
    const bool isUnlocked = achievement.IsUnlocked();
    UiImage& row = AddRow(
        list, isUnlocked ? "icon_trophy" : "icon_lock",
        challenge != Challenges().end() ? Localization::GetText((*challenge)->TitleKey) : achievement.Id, isUnlocked);
    const std::vector<Ref<UiImage>> cells = CellBar(row, At::Right(20, 0, 220, 22), achievement.TotalSteps);
    // Hides the cells for steps not yet done. With 3 of 5 steps done, cells 3 and 4 go and 0 to 2
    // remain; when all steps are done the loop does not run.
    for (int step = achievement.CurrentSteps; step < achievement.TotalSteps; ++step)
        Hidden(*cells[size_t(step)]);
}

/// The local service's screens: lists over whatever scene is open, made when they are asked for.
class LocalScreens final : public LocalGamesService::Screens {
public:
    void ShowAchievements(const std::vector<Achievement>& achievements, std::function<void()> close) override
    {
        // The row builder captures by reference, which holds because Open uses it while building
        // the screen and does not store it. Only the close callback is kept, and it is moved in.
        Open(Localization::GetText("GamesAchievements"), std::move(close), [&](SceneObject& list) {
            for (const Achievement& achievement : achievements)
                AddAchievement(list, achievement);
        });
    }

    void ShowBoards(const std::vector<BoardRow>& rows, std::function<void()> close) override
    {
        Open(Localization::GetText("GamesRecords"), std::move(close), [&](SceneObject& list) {
            for (const BoardRow& row : rows)
                Value(AddRow(list, "icon_leaderboard", Localization::GetText(KeyOf(row.Span))), At::RightBand(20, 220),
                      Style::Heading.End(), Format::Convert(row.Best));
        });
    }

    void ShowSlots(const std::string& title, const std::vector<SavedGameMetadata>& slots,
                   std::function<void(std::optional<size_t>)> close) override
    {
        // Shared between the row buttons and the close callback, both of which outlive this call.
        // It stays empty unless a row is clicked, so closing by the button reports no choice,
        // while the third row reports index 2.
        const auto chosen = std::make_shared<std::optional<size_t>>();
        const auto closed = [close, chosen] { close(*chosen); };
        Open(title, closed, [&](SceneObject& list) {
            for (size_t i = 0; i < slots.size(); ++i) {
                // The choice must be written before Close, because Close is what reads and reports
                // it.
                MakeButton(AddRow(list, "icon_saved", slots[i].Description)).Clicked.Add([this, chosen, i] {
                    *chosen = i;
                    Close();
                });
            }
        });
    }

private:
    void Open(const std::string& title, std::function<void()> closed, const ObjectBuilder& addRows)
    {
        // Ends the previous screen and calls its callback. This has to come before the new
        // callback is stored, or Close would call the new one at once.
        Close();
        m_Closed = std::move(closed);
        m_Screen = SceneObject::Create("GamesScreen", [&](SceneObject& screen) {
            AddCanvas(screen, Order::Services);
            const OverlayParts overlay = AddOverlay(screen, "Overlay", {}, ScreenSize);
            overlay.Title.Text = title;
            overlay.Close.Clicked.Add([this] { Close(); });
            Label(overlay.Body, "GamesLocalOnly", At::BottomBand(0, 30), Style::Small);
            addRows(ScrollList(overlay.Body, At::Fill(0, 0, 0, 38)).GetObject());
            // Shown last, when title, button and rows are in place.
            overlay.Root.SetActive(true);
        });
        // Lets the screen survive a scene change, so its callback still waits for the player to
        // close it.
        m_Screen->KeepAcrossLoads();
    }

    void Close()
    {
        if (m_Screen)
            m_Screen->Destroy();
        // The callback is taken out of the member before it is called. It can then open another
        // screen: the Close inside that Open finds nothing pending, and the same callback never
        // runs twice. With nothing open, Close does nothing.
        if (const std::function<void()> closed = std::exchange(m_Closed, {}))
            closed();
    }

    Ref<SceneObject> m_Screen;
    std::function<void()> m_Closed;
};

void SetUp(LocalGamesService& service)
{
    // A challenge's number of levels becomes its achievement's number of steps. Challenges without
    // an achievement id are left out.
    for (const Ref<Game::ChallengeEntity>& challenge : Challenges())
        if (!challenge->AchievementId.empty())
            service.DefineAchievement(challenge->AchievementId, int(challenge->Levels.size()));
    // Passed as a function, so the name is looked up whenever it is asked for and not fixed at
    // setup.
    service.SetUserName([] { return Localization::GetText("GamesLocalPlayer"); });
    service.SetScreens(std::make_unique<LocalScreens>());
}

}  // namespace

void CreateGamesServices()
{
    // The cast gives null for any other service, and the setup is then skipped. The bridge below
    // is created either way.
    if (auto* local = dynamic_cast<LocalGamesService*>(Services::Get().Games.get()))
        SetUp(*local);
    SceneObject::Create("GamesServices").Add<Plugins::GooglePlayServiceInterface>();
}

}  // namespace Thalor::Content
