/*
 * Sets up the objects behind advertising and rewarded videos. CreateAdServices first registers the
 * networks' settings groups, then creates one scene object per service, some with a bare component
 * and some through a builder. The largest builder gives InterstitialUI its zones with their daily
 * limits and five overlays for the states of a video. The overlays' buttons all lead back to
 * InterstitialUI::Cancel.
 */
#include "content/services/Ads.h"

#include "ads/mediation/BannerAdManager.h"
#include "ads/mediation/TapsellPlusInterstitialService.h"
#include "ads/mediation/networks/NetworkSettings.h"
#include "ads/news/NotificationManager.h"
#include "content/services/HouseAds.h"
#include "content/services/Overlay.h"
#include "engine/core/DataNode.h"
#include "engine/platform/Assets.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/settings/SettingsManager.h"
#include "game/ads/InterstitialUI.h"

namespace Thalor::Content {

using namespace Advertisement;
using namespace Kit;
using Game::InterstitialUI;

namespace {

/// In the order that InterstitialUI gives them their meanings.
constexpr std::array ZoneNames{"Chest", "SaveMe", "ExtraScore", "Upgrade", "Repair"};

// The fold runs from left to right, so groups are registered in the order in which they are
// listed.
template <class... Groups>
void RegisterSettings()
{
    (Plugins::Settings::Register<Groups>(), ...);
}

void BuildAppSetting(SceneObject& object)
{
    auto& app = object.Add<Framework::AppSetting>();
    // A missing entry gives an empty string here.
    app.AppId = Plugins::SettingsManager::Instance().GetString("AppId", "");
    app.DeveloperName = Plugins::SettingsManager::Instance().GetString("DeveloperName", "");
}

/// Ends by itself.
SceneObject& AddWait(InterstitialUI& videos, std::string name, std::string_view key)
{
    // Made hidden and without a button; the shade, spinner and caption are the whole overlay. A
    // caller that wants a way out adds one to the returned object.
    SceneObject& overlay = Hidden(Group(videos, std::move(name)));
    Shade(overlay, 0.85f);
    Spinner(overlay, At::Center(0, 40, 88, 88));
    Label(overlay, key, At::Center(0, -44, 800, 44), Style::Body.Sized(28));
    return overlay;
}

/// Stays until the player closes it.
SceneObject& AddNotice(InterstitialUI& videos, std::string name, std::string_view icon, std::string_view titleKey,
                       std::string_view textKey)
{
    const OverlayParts overlay = AddOverlay(videos, std::move(name), titleKey, {640, 310});
    Icon(overlay.Body, icon, At::Left(8, 0, 104, 104));
    Label(overlay.Body, textKey, At::Fill(136, 0, 0, 0), Style::Body.Wrapped().Start());
    // Closing a notice takes the same path as cancelling a load.
    OnClick(overlay.Close, videos, &InterstitialUI::Cancel);
    return overlay.Root;
}

void BuildRewardedVideos(SceneObject& object)
{
    AddCanvas(object, Order::Services);
    auto& videos = object.Add<InterstitialUI>();

    const DataNode limits = DataNode::Load(Assets::Path("tuning/videos.toml"))["daily_limits"];
    // Each name serves twice, as the zone's name and as its key in the daily_limits table. A new
    // zone therefore needs an entry there too, and its place in ZoneNames decides its index in
    // Zones.
    for (const char* name : ZoneNames)
        videos.Zones.emplace_back(name, limits[name].AsInt());

    videos.Loading = AddWait(videos, "Loading", "VideoLoading");
    // Only the loading overlay gets this button. Once a video is showing, the wait offers no way
    // to cancel.
    OnClick(Button(*videos.Loading, "Cancel", At::Center(0, -130, 210, 64)), videos, &InterstitialUI::Cancel);
    videos.Showing = AddWait(videos, "Showing", "VideoShowing");
    videos.NotAvailable = AddNotice(videos, "NotAvailable", "icon_video", "VideoNone", "VideoNoneText");
    videos.NotComplete = AddNotice(videos, "NotComplete", "icon_video", "VideoCutShort", "VideoCutShortText");
    videos.ZoneNotAvailable = AddNotice(videos, "ZoneNotAvailable", "icon_hourglass", "VideoUsedUp", "VideoUsedUpText");
}

}  // namespace

void CreateAdServices()
{
    // Settings groups are registered ahead of every object created below.
    RegisterSettings<BannerSettings, TapsellSettings, TaplighSettings, AdadSettings, AdmobSettings, AdPlaySettings,
                     MagnetSettings, ParsHubSettings, EngineAdsSettings>();

    SceneObject::Create("AppSetting", BuildAppSetting);
    SceneObject::Create("Banners").Add<BannerAdManager>();
    SceneObject::Create("HouseAds", BuildHouseAds);
    SceneObject::Create("News").Add<NotificationManager>();
    SceneObject::Create("OwnVideos", BuildOwnVideos);
    SceneObject::Create("RewardedVideos", BuildRewardedVideos);
}

}  // namespace Thalor::Content
