/*
 * Builds the page of challenges and the rail button that opens it. The page gets a template for
 * its cards and a grid to hold them; a card's builder makes the widgets and stores them in the
 * card's ChallengeItem. Parts that depend on a challenge's state, such as the trophy and the
 * highlight, follow conditions that read which of the item's objects are active. The rail button
 * carries a badge with the count of rewards that are ready.
 */
#include "content/menus/Challenges.h"

#include "content/menus/Account.h"
#include "content/menus/MainMenu.h"
#include "game/core/GameDatabase.h"
#include "game/menus/pages/ChallengesPage.h"
#include "game/menus/widgets/CurrencyText.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

constexpr Vector2 CardSize{550, 126};
constexpr float RewardWidth = 170;
constexpr Color DeepTurquoise = Color::Hex(0x1B8F92);  ///< Dark enough to carry the numbers.

// Gives 0 when there are no challenges. The database must be loaded before this is called.
size_t MostLevels()
{
    size_t most = 0;
    for (const Ref<ChallengeEntity>& challenge : GameDatabase::Instance()->Challenges())
        most = std::max(most, challenge->Levels.size());
    return most;
}

Star& AddStar(Node row)
{
    auto& star = Group(row, "Star", At::Size(34, 34)).Add<Star>();
    star.Off = Icon(star, "icon_star_off", At::Fill());
    // Lies exactly over the empty star and is drawn after it.
    star.On = Icon(star, "icon_star_on", At::Fill());
    return star;
}

void AddReward(ChallengeItem& item, Node side)
{
    const AmountParts reward = Amount(side, "icon_diamond", At::TopBand(10, 38));
    item.RewardSection = reward.Root;
    item.DiamondReward = reward.Text;
    // Takes the place of the diamonds once the reward section is switched off.
    ShowWhile(item, Icon(side, "icon_trophy", At::Top(0, 12, 50, 50), Palette::Gold),
              [&item] { return !item.RewardSection->IsActive(); });

    item.ProgressSection = Group(side, "Progress", At::BottomBand(26, 32));
    item.ProgressFill = Bar(*item.ProgressSection, At::Fill(), DeepTurquoise);
    item.Progress = Value(*item.ProgressSection, At::Fill(8, 0, 8, 2), Style::Hud.Sized(19));
    // Covers 8 to 72 from the bottom, over the progress bar at 26 to 58, so the two must not show
    // together.
    UiButton& claim = Button(side, "Claim", At::BottomBand(8, 64), Look::Primary);
    item.GetRewardButton = OnClick(claim, item, &ChallengeItem::GetReward).GetObject();
}

void BuildChallengeCard(SceneObject& card)
{
    Place(card, At::Size(CardSize.x, CardSize.y));
    auto& item = card.Add<ChallengeItem>();
    Card(card, At::Fill());
    // The highlighted card lies over the plain one but under the texts, which are added later. Its
    // condition reads the claim button, which AddReward sets at the end of this method.
    ShowWhile(card, Card(card, At::Fill(), true), [&item] { return item.GetRewardButton->IsActive(); });

    // The right margin of 196 clears the reward's band, which ends 186 from the edge.
    SceneObject& texts = Group(card, "Texts", At::Fill(20, 8, RewardWidth + 26, 10));
    item.Title = Value(texts, At::TopBand(0, 38), Style::Heading.Sized(26).Start());
    item.Description = Value(texts, At::TopBand(38, 30), Style::Body.Sized(20).Start());
    const HorizontalLayoutGroup& stars = Row(texts, At::BottomBand(0, 36), 2, Align::Start);
    // One template serves all challenges, so a card gets enough stars for the longest of them.
    for (size_t left = MostLevels(); left > 0; --left)
        item.Stars.emplace_back(AddStar(stars));
    AddReward(item, Group(card, "Reward", At::RightBand(16, RewardWidth)));
}

}  // namespace

void AddChallenges(const StartPage& start)
{
    const auto made = AddPage<ChallengesPage>(start.Menu, "ChallengesPage", "Challenges");
    ChallengesPage& page = made.Page;
    page.RowTemplate = Template::Define("Menus/ChallengeCard", BuildChallengeCard);
    GridLayoutGroup& grid = Grid(ScrollList(made.Body, At::Fill(0, 2, 0, 0)), At::Size(0, 0), CardSize, 10);
    grid.FitHeight = true;
    page.Contents = grid.GetObject();

    Counter(made.Corner, "icon_diamond", At::Right(0, 0, 150, 44)).Text.GetObject().Add<CurrencyText>().Currency =
        CurrencyType::Diamond;
    UiButton& achievements = IconButton(made.Corner, "icon_trophy", At::Right(176, 0, 68, 68));
    ShowWhile(page, OnClick(achievements, page, &ChallengesPage::ShowGoogleUI), IsSignedIn);

    UiButton& button = Opens(start.AddRailButton("Challenges", "icon_trophy"), page);
    UiText& count = Badge(start.RefreshedOnReturn(Group(button, "Ready")));
    count.GetObject().Add<ChallengePassCount>();
    // Hides the parent of the count, so what surrounds the number goes with it when nothing is
    // ready.
    ShowWhile(button, *count.GetObject().Parent(), [] { return ChallengePassCount::CountReady() > 0; });
}

}  // namespace Thalor::Content
