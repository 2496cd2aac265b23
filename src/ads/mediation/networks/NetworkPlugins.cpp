/*
 * Turns the text messages of the networks' native sides into typed events and remembers where the
 * banner was last placed. AdPlay and MagnetPlugin register their handlers by name in Expose; a
 * message then runs its handler, which reads the text and raises events. MagnetPlugin also keeps
 * the id and token of the last rewarded ad, which VerifyLastAd later posts to the server.
 */
#include "ads/mediation/networks/NetworkPlugins.h"

#include "ads/mediation/networks/NetworkSettings.h"
#include "engine/net/Http.h"
#include "framework/io/ValueText.h"

namespace Thalor::Advertisement {
namespace {

bool ParseFlag(std::string_view text)
{
    if (const std::optional<bool> flag = Framework::IO::ParseValueText<bool>(text))
        return *flag;
    throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", text));
}

}  // namespace

void BannerPlacement::ChangePosition()
{
    const BannerSettings& settings = BannerSettings::Instance();
    // A change on one axis is enough to make the banner again; with both equal nothing happens.
    if (settings.GetBannerHorizontalPosition() != m_Horizontal || settings.GetBannerVerticalPosition() != m_Vertical)
        CreateBannerAds();
}

void BannerPlacement::CreateBannerAds()
{
    m_Horizontal = BannerSettings::Instance().GetBannerHorizontalPosition();
    m_Vertical = BannerSettings::Instance().GetBannerVerticalPosition();
}

void AdPlay::onAdComplete(const std::string& text)
{
    OnAdComplete(ParseFlag(text));
}

void AdPlay::onAdAvailable(const std::string& text)
{
    OnAdAvailable(ParseFlag(text));
}

void AdPlay::Expose(Exposed& exposed)
{
    // The strings are the names the native side calls, so they must stay as they are even if a
    // method is renamed.
    exposed.Method("onAdComplete", this, &AdPlay::onAdComplete);
    exposed.Method("onAdAvailable", this, &AdPlay::onAdAvailable);
    exposed.Method("onInstallationComplete", this, &AdPlay::onInstallationComplete);
    exposed.Method("onAdFail", this, &AdPlay::onAdFail);
}

void MagnetPlugin::Expose(Exposed& exposed)
{
    exposed.Method("onMagnetEventReceived", this, &MagnetPlugin::onMagnetEventReceived);
}

void MagnetPlugin::onMagnetEventReceived(const std::string& text)
{
    const auto says = [&](std::string_view word) { return text.find(word) != text.npos; };
    if (says("RECEIVED"))
        Received.Raise();
    // "REWARDSUCCESSFUL|a|b" splits into three pieces and gives id a and token b. With fewer than
    // three, the earlier pair stays and no reward is raised.
    if (const std::vector<std::string> pieces = Strings::Split(text, '|');
        says("REWARDSUCCESSFUL") && pieces.size() >= 3) {
        m_TrackingId = pieces[1];
        m_VerificationToken = pieces[2];
        RewardSuccessful.Raise();
    }
    if (says("REWARDFAILED"))
        RewardUnsuccessful.Raise();
    if (says("PRELOADED"))
        Preloaded.Raise();
    if (says("FAILED"))
        LoadFailed.Raise();
}

void MagnetPlugin::VerifyLastAd()
{
    if (m_IsBusy)
        AdVerifyError.Raise("already verifing another ad");
    else if (m_TrackingId.empty() || m_VerificationToken.empty())
        AdVerifyError.Raise("no valid ad found to verify");
    else
        StartTask(Verify());
}

Coroutine MagnetPlugin::Verify()
{
    m_IsBusy = true;
    // Nothing clears the pair afterwards, so a later call asks about the same ad again.
    const HttpForm form{{"TrackingId", m_TrackingId}, {"VerificationToken", m_VerificationToken}};
    const HttpRequest request = HttpRequest::Post(MagnetSettings::Instance().Server() + "/api/verify/conversion", form);
    co_await request;

    // A finished request ends in one of three events: an error if it failed, verified for exactly
    // "OK", not verified for other text.
    if (request.Failed())
        AdVerifyError.Raise(request.Error());
    else
        (request.Text() == "OK" ? AdVerified : AdNotVerified).Raise();
    m_IsBusy = false;
}

}  // namespace Thalor::Advertisement
