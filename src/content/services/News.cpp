/*
 * Builds the page of notices and the mail button that leads to it. AddNewsPage splits the body
 * into a list of titles and a pane for the chosen notice, then hands both panes and the list to
 * the page component. Rows come from a template, and a click on one calls Select on its own item.
 * AddNewsButton takes a finished page by reference, so the page has to be built first.
 */
#include "content/services/News.h"

#include "ads/news/NotificationButton.h"
#include "ads/news/NotificationPage.h"
#include "content/ui/Kit.h"

namespace Thalor::Content {

using namespace Advertisement;
using namespace Kit;

namespace {

constexpr float ListShare = 0.34f;  ///< Of the page's width.
// Height over width of a row: BuildRow lays it out at 340 by 68, and 68 / 340 = 0.2. Change both
// together.
constexpr float RowHeightFactor = 0.2f;

void BuildRow(SceneObject& object)
{
    Place(object, At::Size(340, 68));
    auto& row = object.Add<NotificationItem>();
    UiImage& card = Card(row, At::Fill());
    row.Back = Picture(card, "rounded", At::Fill(3));
    row.Text = Value(card, At::Fill(18, 4, 18, 4), Style::Body.Sized(22).Wrapped().Start());
    row.SelectedBackColor = Palette::Gold;
    row.DefaultTextColor = Palette::Cream;
    row.SelectedTextColor = Palette::Night;
    // The card has to take pointer hits, or a click on the row would not reach the button made
    // from it.
    card.RaycastTarget = true;
    OnClick(MakeButton(card), row, &NotificationItem::Select);
}

void AddDetails(SceneObject& pane)
{
    auto& view = pane.Add<NotificationItemView>();
    UiImage& sheet = Inset(pane, At::Fill());
    view.Title = Value(sheet, At::TopBand(14, 48, 28), Style::Heading.Start());
    Divider(sheet, At::TopBand(64, 16, 28));
    // The 276 left free below hold the picture, which ends at 24 + 243 = 267.
    view.Body = Value(sheet, At::Fill(28, 90, 28, 276), Style::Paragraph.Sized(24));
    view.Image = Icon(sheet, {}, At::BottomLeft(28, 24, 432, 243));

    UiButton& link = Button(sheet, "NewsOpenLink", At::BottomRight(22, 18, 250, 64), Look::Primary, "icon_link");
    view.Button = OnClick(link, view, &NotificationItemView::OpenLink).GetObject();
}

}  // namespace

NotificationPage& AddNewsPage(Node menu)
{
    const auto made = AddPage<NotificationPage>(menu, "News", "NewsTitle");
    // The page mirrors its two panes by itself.
    SceneObject& list = Group(made.Body, "Titles", At::Share({0, 0}, {ListShare, 1}, 4).Fixed());
    SceneObject& details = Group(made.Body, "Details", At::Share({ListShare, 0}, {1, 1}, 4).Fixed());
    AddDetails(details);

    made.Page.ListView = RectTransform::Of(list);
    made.Page.ItemView = RectTransform::Of(details);
    made.Page.ScrollView = VirtualList(list, At::Fill(), Template::Define("News/Row", BuildRow), RowHeightFactor);
    return made.Page;
}

NotificationButton& AddNewsButton(Node parent, const Box& box, BaseNotificationPage& page)
{
    UiButton& button = IconButton(parent, "icon_mail", box);
    auto& news = button.GetObject().Add<NotificationButton>();
    news.NotificationPage = page;
    news.UnreadText = Badge(button);
    // Hides the badge's whole plate, the parent of the number, so that no empty plate shows at
    // first.
    news.UnreadBadge = Hidden(*news.UnreadText->GetObject().Parent());
    OnClick(button, news, &NotificationButton::Click);
    return news;
}

}  // namespace Thalor::Content
