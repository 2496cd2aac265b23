/*
 * Builds the leaderboard page and the account parts of the start page: sign-in button, user id and
 * the notice of a cloud save. The builders create the widgets and store them in the fields of the
 * page, row and notice components that use them. Both the leaderboard's table and its request to
 * sign in are built, and IsSignedIn decides which one shows. The notice works out its place
 * through a callback, because the page beneath it can change.
 */
#include "content/menus/Account.h"

#include "content/menus/MainMenu.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/InOutTransform.h"
#include "framework/ui/Tutorial.h"
#include "game/menus/pages/Identity.h"
#include "game/menus/pages/ScoreboardPage.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

constexpr float RankWidth = 120;
constexpr float XpWidth = 220;

bool IsServiceLocal()
{
    // The service is told by its type. A null pointer casts to null, so having no service at all
    // counts as not local.
    return dynamic_cast<LocalGamesService*>(Services::Get().Games.get()) != nullptr;
}

void AddSignInButton(Node parent, const Box& box)
{
    Button(parent, "SignIn", box, Look::Plain, "icon_user").GetObject().Add<GooglePlayButton>();
}

// The leaderboard's three columns

Box RankColumn()
{
    return At::LeftBand(16, RankWidth);
}

Box NameColumn()
{
    // Leaves 216 at the left and 252 at the right. The rank ends at 136, the user icon spans 160
    // to 200, and the XP column begins 236 from the right edge, so a change of either width moves
    // the names along.
    return At::Fill(RankWidth + 96, 0, XpWidth + 32, 0);
}

Box XpColumn()
{
    return At::RightBand(16, XpWidth);
}

// Dresses both the rows of the list and the player's own score, so the two share the columns that
// the heads use. The texts hold dashes until a score is filled in.
ScoreboardItem& DressScoreRow(UiImage& background, const TextStyle& style)
{
    auto& row = background.GetObject().Add<ScoreboardItem>();
    row.Background = background;
    row.Rank = Value(row, RankColumn(), style.Tinted(Palette::Gold), "---");
    Icon(row, "icon_user", At::Left(RankWidth + 40, 0, 40, 40), style.Tint);
    row.Name = Value(row, NameColumn(), style.Start(), "---");
    // Keeps markup typed into a player's name from being read as styling.
    row.Name->RichText = false;
    const AmountParts xp = Amount(Group(row, "Xp", XpColumn()), "icon_xp", At::MiddleBand(0, 40), style);
    row.Xp = xp.Text;
    row.Xp->Text = "---";
    return row;
}

void BuildScoreRow(SceneObject& object)
{
    Place(object, At::Size(0, 58));
    auto& background = object.Add<UiImage>();
    background.Sprite = SpriteOf("rounded");
    background.Type = ImageType::Sliced;
    DressScoreRow(background, Style::Number.Sized(24));
}

void AddScoreTable(ScoreboardPage& page, Node table)
{
    SceneObject& heads = Group(table, "Heads", At::TopBand(0, 32, 16));
    Label(heads, "BoardRank", RankColumn(), Style::Small);
    Label(heads, "BoardPlayer", NameColumn(), Style::Small.Start());
    Label(heads, "BoardXp", XpColumn(), Style::Small);

    page.UserScore = DressScoreRow(Card(table, At::TopBand(34, 84, 16), true), Style::Title.Sized(30));
    Divider(table, At::TopBand(128, 16, 24));
    // The list starts under the heads (0 to 32), the player's card (34 to 118) and the divider
    // (128 to 144). The 34 left free at the bottom hold the note about a local service.
    page.Content = ScrollList(table, At::Fill(0, 154, 0, 34), 4).GetObject();
    page.Loading = Hidden(Spinner(table, At::Center(0, -50, 80, 80))).GetObject();
    // Checked once, while the page is built, so a later change of service does not add or remove
    // the note.
    if (IsServiceLocal())
        Label(table, "BoardIsLocal", At::BottomBand(0, 30, 16), Style::Small);
}

void AddSignInRequest(Node request)
{
    Icon(request, "icon_leaderboard", At::Center(0, 110, 140, 140), Palette::Mist);
    Label(request, "BoardNeedsSignIn", At::MiddleBand(0, 50, 40), Style::Body.Sized(26));
    AddSignInButton(request, At::Center(0, -84, 260, 76));
}

SceneObject& AddVerdict(Node notice, std::string_view key, std::string_view icon, Color color)
{
    SceneObject& verdict = Hidden(Group(notice, "Verdict"));
    // The margins leave room for the saved icon, which ends at 60 on the left, and for the
    // verdict's own icon, which takes 46 on the right. Both verdicts fill the same area, so they
    // must not show together.
    Label(verdict, key, At::Fill(72, 4, 52, 4), Style::Body.Sized(21).Start());
    Icon(verdict, icon, At::Right(16, 0, 30, 30), color);
    return verdict;
}

/// Where the notice of a save rests, and where it comes from.
struct NoticeSpot {
    Box Shown;
    Box Away;
};

/// On a page, beside the back button and clear of the title; on the start page, under the emblem, clear of the
/// level, the sign-in button, the balances and the weapon. A dialog or a lesson over the start page has its title
/// there, so the notice then rests at the head of the screen, over the emblem that the shade dims. All mirror with
/// the page.
NoticeSpot SpotForNotice(bool onStartPage, bool underDialog)
{
    // Away puts the top of the notice 120 above the screen's edge, and its bottom still 60 above.
    // Shown and Away share their horizontal place, so the notice slides straight up and down.
    constexpr float Width = 300;
    constexpr float Height = 60;
    if (onStartPage && underDialog)
        return {At::Top(0, 8, Width, Height), At::Top(0, -2 * Height, Width, Height)};
    if (onStartPage)
        return {At::Top(0, 146, Width, Height), At::Top(0, -2 * Height, Width, Height)};
    // Away from the start page a dialog makes no difference to the spot.
    return {At::TopLeft(118, 16, Width, Height), At::TopLeft(118, -2 * Height, Width, Height)};
}

void AddSaveNotice(SceneObject& canvas, const StartPage& start)
{
    AddCanvas(canvas, Order::Services);
    SceneObject& object = Plate(canvas, SpotForNotice(true, false).Away).GetObject();
    Icon(object, "icon_saved", At::Left(16, 0, 44, 44));

    auto& pace = object.Add<Framework::Fading>();
    pace.FadeInTime = pace.FadeOutTime = 0.35f;
    pace.SmoothStep = true;
    object.Add<UI::InOutTransform>();
    // The callback below keeps a reference to the menu, so the menu must outlive the notice.
    auto& notice = object.Add<GoogleSaveUI>();
    // The spot follows the page that is open, as it changes under the notice.
    notice.Where = [&menu = start.Menu] {
        // A stack of one page or none counts as the start page, and a running tutorial counts as a
        // dialog.
        const NoticeSpot spot =
            SpotForNotice(menu.PageStackCount() <= 1, menu.TopDialog() || Framework::UI::Tutorial::IsShowing());
        // Asked at each call, so a change of language moves the notice without rebuilding it.
        const bool rightToLeft = Framework::Localization::IsRightToLeft();
        return SlideSpot{.Shown = rightToLeft ? spot.Shown.Placement.Mirrored() : spot.Shown.Placement,
                         .Away = rightToLeft ? spot.Away.Placement.Mirrored() : spot.Away.Placement};
    };
    notice.Success = AddVerdict(object, "CloudSaved", "icon_check", Palette::Green);
    notice.Failed = AddVerdict(object, "CloudNotSaved", "icon_close", Palette::Crimson);
}

}  // namespace

bool IsSignedIn()
{
    // Having no service instance counts as signed out, so callers need no check of their own.
    const auto service = Plugins::GooglePlayServiceInterface::Instance();
    return service && service->IsAuthenticated();
}

void AddLeaderboard(const StartPage& start)
{
    const auto made = AddPage<ScoreboardPage>(start.Menu, "LeaderboardPage", "Leaderboard", PageLook::Open);
    ScoreboardPage& page = made.Page;
    page.Tabs = Tabs(made.Body, At::Fill(-20), {"BoardWeek", "BoardToday", "BoardAllTime"});
    page.RowTemplate = Template::Define("Menus/ScoreRow", BuildScoreRow);
    page.Colors = {Palette::Lapis.WithAlpha(0.75f), Palette::Lapis.WithAlpha(0.4f)};

    // One table serves all three tabs.
    SceneObject& sheet = *page.Tabs->Tabs.front()->Parent();
    // The table is a sibling of the first tab and not its child, so hiding that tab does not hide
    // the table.
    SceneObject& table = Group(sheet, "Table", At::Fill(14));
    AddScoreTable(page, table);
    ShowWhile(page, table, IsSignedIn);
    SceneObject& request = Group(sheet, "SignInRequest");
    AddSignInRequest(request);
    // The exact opposite of the table's condition. The two fill the same sheet, so they must
    // change together.
    ShowWhile(page, request, std::not_fn(IsSignedIn));

    UiButton& records = Button(made.Corner, "BoardRecords", At::Right(0, 0, 230, 64), Look::Plain, "icon_star_on");
    ShowWhile(page, OnClick(records, page, &ScoreboardPage::ShowGoogleUI), IsSignedIn);
    Opens(start.AddRailButton("Leaderboard", "icon_leaderboard"), page);
}

void AddAccount(const StartPage& start)
{
    AddSignInButton(start.Page, At::TopLeft(332, 12, 180, 64));
    Value(start.RefreshedOnReturn(start.Footnote), At::Fill(), Style::Small.Sized(15).Start())
        .GetObject()
        .Add<UserIdText>();
    // Hangs on the menu's object and not on the start page, so the notice does not depend on that
    // page being open.
    AddSaveNotice(start.Menu.GetObject().AddChild("SaveNotice"), start);
}

}  // namespace Thalor::Content
