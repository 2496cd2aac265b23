/*
 * Builds the messages page and its button on the rail. The page is given a template for its cards,
 * made by BuildMessage, and a scrolling list to hold them. Each card has an EmailItem that knows
 * its parts and a FitToText that sets the card's height. While the list has no children, a notice
 * is shown.
 */
#include "content/menus/Messages.h"

#include "content/menus/MainMenu.h"
#include "game/menus/pages/EmailPage.h"

namespace Thalor::Content {

using namespace Kit;
using Game::EmailItem;
using Game::EmailPage;

namespace {

// Room for the picture of 120 with a margin of 16 above and below it.
constexpr float LeastHeight = 152;
// This and BelowText are the text's insets in BuildMessage as well as terms of the sum in
// FitToText, so the height and the layout agree.
constexpr float AboveText = 58;
constexpr float BelowText = 18;

/// Makes a message as high as its text needs.
class FitToText : public Component {
protected:
    void Update() override
    {
        const UiText& text = *GetObject().Require<EmailItem>().Text;
        RectTransform& card = RectTransform::Of(GetObject());
        // Measured at the text's present width. A text 70 high needs 58 + 70 + 18 = 146 and gets
        // the least height, 152; one of 100.3 needs 176.3 and gets 177.
        const float needed = AboveText + text.PreferredSize(text.GetRect().Size().x).y + BelowText;
        card.SetSizeDelta({card.SizeDelta().x, std::max(std::ceil(needed), LeastHeight)});
    }
};

void BuildMessage(SceneObject& card)
{
    constexpr float PictureRoom = 160;
    constexpr float LinkRoom = 230;
    Place(card, At::Size(0, LeastHeight));
    Card(card, At::Fill());
    auto& item = card.Add<EmailItem>();
    item.Icon = Icon(Inset(card, At::TopLeft(16, 16, 120, 120)), "icon_mail", At::Fill(8));
    item.Title = Value(card, At::TopBand(14, 40, PictureRoom), Style::Heading.Start());
    item.Text = Value(card, At::Fill(PictureRoom, AboveText, LinkRoom, BelowText), Style::Paragraph);
    item.Link = OnClick(Button(card, "MessageLink", At::BottomRight(16, 14, 196, 64), Look::Primary, "icon_link"), item,
                        &EmailItem::OpenLink);
    card.Add<FitToText>();
}

}  // namespace

void AddMessages(const StartPage& start)
{
    const auto made = AddPage<EmailPage>(start.Menu, "MessagesPage", "Messages");
    EmailPage& page = made.Page;
    page.ItemTemplate = Template::Define("Menus/Message", BuildMessage);
    page.Content = ScrollList(made.Body, At::Fill(0, 6, 0, 6), 10).GetObject();
    // Found by going up from the content, so the list has to be made first.
    page.ScrollView = page.Content->GetInParents<UiScrollView>();

    SceneObject& empty = Group(made.Body, "Empty");
    Icon(empty, "icon_mail", At::Center(0, 76, 150, 150), Palette::Mist.WithAlpha(0.6f));
    Label(empty, "MessagesNone", At::MiddleBand(-30, 46, 40), Style::Heading);
    Label(empty, "MessagesNoneHint", At::MiddleBand(-76, 36, 40), Style::Small.Sized(22));
    ShowWhile(page, empty, [&page] { return page.Content->ChildCount() == 0; });

    Opens(start.AddRailButton("Messages", "icon_mail"), page);
}

}  // namespace Thalor::Content
