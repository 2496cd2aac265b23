/*
 * Builds the app's own advertising in two forms: a full-screen banner and a menu page.
 * BuildHouseAds creates the manager with its settings, BuildOwnVideos puts the banner view on a
 * canvas of its own, and AddHouseAdPage adds a page that reads from the manager. The page takes
 * the manager's instance while it is being built, so BuildHouseAds has to run before it.
 */
#include "content/services/HouseAds.h"

#include "ads/custom/CustomInterstitialBannerView.h"
#include "ads/houseads/AdvertisementPage.h"
#include "content/ui/Kit.h"
#include "framework/io/settings/SettingsManager.h"
#include "game/ads/MyCustomInterstitialManager.h"
#include "game/ads/ProductsAdvertimentManager.h"

namespace Thalor::Content {

using namespace Advertisement;
using namespace Kit;

namespace {

CustomInterstitialBannerView& AddBannerView(Node canvas)
{
    auto& view = Group(canvas, "Banner").Add<CustomInterstitialBannerView>();
    // Covers the whole canvas and takes the clicks that miss the frame, so they do not reach the
    // menus behind the banner.
    Picture(view, {}, At::Fill(), Palette::Night).RaycastTarget = true;
    Picture(view, "glow", At::Fill(-480), Palette::Lapis);

    UiImage& frame = Panel(view, At::Center(0, 28, 1000, 584));
    // The margin of 24 leaves 952 by 536 of the frame for the picture, close to 16:9.
    view.Banner = Icon(frame, {}, At::Fill(24));
    // The frame is a button too, with the same effect as the labelled one below it.
    OnClick(MakeButton(frame), view, &CustomInterstitialBannerView::Click);
    OnClick(Button(view, "HouseAdOpen", At::Bottom(0, 18, 300, 68), Look::Primary, "icon_link"), view,
            &CustomInterstitialBannerView::Click);

    UiButton& close = IconButton(view, "icon_close", At::TopRight(36, 36, 76, 76));
    SetSound(OnClick(close, view, &CustomInterstitialBannerView::Close), ClickSound::Back);
    return view;
}

}  // namespace

void BuildHouseAds(SceneObject& object)
{
    auto& ads = object.Add<Game::ProductsAdvertimentManager>();
    ads.PostViewUrl = Plugins::SettingsManager::Instance().GetString("HouseAdReportUrl", "");
    ads.HashSecurity = Plugins::GameSecrets::Instance().LoadString("GS_HOUSEADHASH");
}

void BuildOwnVideos(SceneObject& object)
{
    // Above the mediation's overlay, which stays until the banner closes.
    AddCanvas(object, Order::Services + 1);
    object.Add<Game::MyCustomInterstitialManager>().BannerView = AddBannerView(object);
}

AdvertisementPage& AddHouseAdPage(Node menu)
{
    const auto made = AddPage<AdvertisementPage>(menu, "HouseAd", "HouseAdTitle");
    AdvertisementPage& page = made.Page;
    // Read once, here. A manager created later would not reach this page.
    page.Manager = Game::ProductsAdvertimentManager::Instance().Get();
    page.Image = Icon(Inset(made.Body, At::Left(8, 0, 736, 424)), {}, At::Fill(10));

    SceneObject& words = Group(made.Body, "Words", At::Right(8, 0, 364, 424));
    page.GameTitle = Value(words, At::TopBand(0, 52), Style::Heading.Sized(34).Start());
    Divider(words, At::TopBand(58, 16));
    // In the 424 high column the title ends at 52 and the divider at 74. The description runs from
    // 88 to 340, and the button starts at 356, so a taller button needs a larger bottom inset
    // here.
    page.GameDescription = Value(words, At::Fill(0, 88, 0, 84), Style::Paragraph.Sized(25));
    OnClick(Button(words, "HouseAdOpen", At::BottomBand(0, 68), Look::Primary, "icon_link"), page,
            &AdvertisementPage::OpenPage);
    return page;
}

}  // namespace Thalor::Content
