/*
 * Gives typed access to the stored options of seven ad networks. Each class has one shared object,
 * reached through Instance, whose getters and setters use the same fixed key in the settings
 * store. Getters supply a fallback for an absent key, so callers get a usable value before
 * anything has been stored. Zone lists go through an AdZoneSetting member instead of direct calls
 * to Stream.
 */
#pragma once

#include "ads/mediation/AdZone.h"
#include "framework/io/settings/Settings.h"

// The settings of the networks whose SDKs this build does not carry. A text that begins with "YOUR" is not configured.

namespace Thalor::Advertisement {

class TaplighSettings final : public Plugins::PluginSettings {
public:
    static TaplighSettings& Instance() { return InstanceOf<TaplighSettings>(); }
    // Differs in case from the "tapligh" of TaplighInterstitialService, so an exact comparison of
    // the two names fails.
    std::string Name() const override { return "Tapligh"; }

    // With nothing stored this returns the placeholder and not an empty text, so a test for
    // emptiness does not tell whether a key was set.
    std::string AppKey() const { return Stream().GetString("TaplighKey", "YOUR Tapligh KEY"); }
    void SetAppKey(std::string_view text) { Stream().Set("TaplighKey", text); }
    // The spelling is part of the stored key. Changing it in only one of the two methods would
    // make the getter miss what the setter stored.
    bool Reciever() const { return Stream().GetBool("TaplighReciever", false); }
    void SetReciever(bool on) { Stream().Set("TaplighReciever", on); }
    bool TestMode() const { return Stream().GetBool("TaplighTest", false); }
    void SetTestMode(bool on) { Stream().Set("TaplighTest", on); }
    // Not const, and returns a reference where the text getters return a copy. Copy the list if it
    // must outlast a call to SetZones.
    const std::vector<AdZone>& Zones() { return m_Zones.Get(); }
    // Taken by value and moved on, so a caller that is done with its list can move it in without
    // copying the zones.
    void SetZones(std::vector<AdZone> zones) { m_Zones.Set(std::move(zones)); }

private:
    AdZoneSetting m_Zones{"TaplighZones"};
};

class AdadSettings final : public Plugins::PluginSettings {
public:
    static AdadSettings& Instance() { return InstanceOf<AdadSettings>(); }
    std::string Name() const override { return "Adad"; }

    std::string Token() const { return Stream().GetString("AdadToken", "YOUR ADAD TOKEN"); }
    void SetToken(std::string_view text) { Stream().Set("AdadToken", text); }
    bool EnabledBannersOnStart() const { return Stream().GetBool("AdadEOS", false); }
    // The getter falls back to false, so a flag switched off and one that was never set read the
    // same. This holds for the other switches of this class too.
    void SetEnabledBannersOnStart(bool on) { Stream().Set("AdadEOS", on); }
    bool AccessLocation() const { return Stream().GetBool("AdadAL", false); }
    void SetAccessLocation(bool on) { Stream().Set("AdadAL", on); }
    bool ShowRemoveAds() const { return Stream().GetBool("AdadSRAds", false); }
    void SetShowRemoveAds(bool on) { Stream().Set("AdadSRAds", on); }
    bool BannerTestMode() const { return Stream().GetBool("AdadBannerTest", false); }
    void SetBannerTestMode(bool on) { Stream().Set("AdadBannerTest", on); }
};

// Holds six ad ids, one for each pairing of Android or iPhone with banner, interstitial or
// rewarded. The platform shows in the key: "AdmobAd" starts the Android ones and "AdmobIP" the
// iPhone ones. The caller picks the platform, since nothing here chooses between them.
class AdmobSettings final : public Plugins::PluginSettings {
public:
    static AdmobSettings& Instance() { return InstanceOf<AdmobSettings>(); }
    std::string Name() const override { return "Admob"; }

    std::string AndroidBannerId() const { return Stream().GetString("AdmobAdBanner", NoAndroidId); }
    void SetAndroidBannerId(std::string_view text) { Stream().Set("AdmobAdBanner", text); }
    std::string AndroidInterstitialId() const { return Stream().GetString("AdmobAdInterstitial", NoAndroidId); }
    void SetAndroidInterstitialId(std::string_view text) { Stream().Set("AdmobAdInterstitial", text); }
    std::string AndroidRewardedId() const { return Stream().GetString("AdmobAdRewarded", NoAndroidId); }
    void SetAndroidRewardedId(std::string_view text) { Stream().Set("AdmobAdRewarded", text); }
    std::string IPhoneBannerId() const { return Stream().GetString("AdmobIPBanner", NoIPhoneId); }
    void SetIPhoneBannerId(std::string_view text) { Stream().Set("AdmobIPBanner", text); }
    std::string IPhoneInterstitialId() const { return Stream().GetString("AdmobIPInterstitial", NoIPhoneId); }
    void SetIPhoneInterstitialId(std::string_view text) { Stream().Set("AdmobIPInterstitial", text); }
    std::string IPhoneRewardedId() const { return Stream().GetString("AdmobIPRewarded", NoIPhoneId); }
    void SetIPhoneRewardedId(std::string_view text) { Stream().Set("AdmobIPRewarded", text); }
    // Banner and interstitial test modes are stored apart, so switching one leaves the other as it
    // was.
    bool BannerTestMode() const { return Stream().GetBool("AdmobBannerTest", false); }
    void SetBannerTestMode(bool on) { Stream().Set("AdmobBannerTest", on); }
    bool InterstitialTestMode() const { return Stream().GetBool("AdmobInterstitialTest", false); }
    void SetInterstitialTestMode(bool on) { Stream().Set("AdmobInterstitialTest", on); }

private:
    // Shared by the three Android getters, as the next one is by the iPhone getters. A replacement
    // must still begin with "YOUR", or an id that was never set would pass for a configured one.
    static constexpr std::string_view NoAndroidId = "YOUR ADMOB ANDROID ID";
    static constexpr std::string_view NoIPhoneId = "YOUR ADMOB IPHONE ID";
};

class AdPlaySettings final : public Plugins::PluginSettings {
public:
    static AdPlaySettings& Instance() { return InstanceOf<AdPlaySettings>(); }
    std::string Name() const override { return "AdPlay"; }

    // The application and developer ids have separate keys and separate placeholders, so each can
    // be missing on its own.
    std::string ApplicationId() const
    {
        return Stream().GetString("AdPlayApplicationId", "YOUR ADPLAY APPLICATION ID");
    }
    void SetApplicationId(std::string_view text) { Stream().Set("AdPlayApplicationId", text); }
    std::string DeveloperId() const { return Stream().GetString("AdPlayDeveloperId", "YOUR ADPLAY DEVELOPER ID"); }
    void SetDeveloperId(std::string_view text) { Stream().Set("AdPlayDeveloperId", text); }
    bool InterstitialTestMode() const { return Stream().GetBool("AdPlayInterstitialTest", false); }
    void SetInterstitialTestMode(bool on) { Stream().Set("AdPlayInterstitialTest", on); }
};

class MagnetSettings final : public Plugins::PluginSettings {
public:
    static MagnetSettings& Instance() { return InstanceOf<MagnetSettings>(); }
    std::string Name() const override { return "Magnet"; }

    std::string Token() const { return Stream().GetString("MagnetToken", "YOUR MAGNET TOKEN"); }
    void SetToken(std::string_view text) { Stream().Set("MagnetToken", text); }
    // MagnetPlugin::Verify puts "/api/verify/conversion" straight after this text, so a stored
    // address should not end in a slash, or the result would have two in a row.
    std::string Server() const { return Stream().GetString("MagnetServer", ""); }
    void SetServer(std::string_view text) { Stream().Set("MagnetServer", text); }
    bool TestMode() const { return Stream().GetBool("MagnetTestMode", false); }
    void SetTestMode(bool on) { Stream().Set("MagnetTestMode", on); }
    bool ManualLoading() const { return Stream().GetBool("MagnetManualLoading", false); }
    void SetManualLoading(bool on) { Stream().Set("MagnetManualLoading", on); }
    // The one switch here that is on by default. After SetSound(false) the store holds "False", so
    // this returns false; were the key left out instead, the fallback would turn the sound on
    // again.
    bool Sound() const { return Stream().GetBool("MagnetSound", true); }
    /// As text, since the store takes an absent flag for false and would not write that.
    void SetSound(bool on) { Stream().Set("MagnetSound", on ? "True" : "False"); }
    bool GooglePlay() const { return Stream().GetBool("MagnetGooglePlay", false); }
    void SetGooglePlay(bool on) { Stream().Set("MagnetGooglePlay", on); }
};

// Has no id or key to configure, only the test switch.
class ParsHubSettings final : public Plugins::PluginSettings {
public:
    static ParsHubSettings& Instance() { return InstanceOf<ParsHubSettings>(); }
    std::string Name() const override { return "ParsHub"; }

    bool TestMode() const { return Stream().GetBool("ParsHubTest", false); }
    void SetTestMode(bool on) { Stream().Set("ParsHubTest", on); }
};

class EngineAdsSettings final : public Plugins::PluginSettings {
public:
    static EngineAdsSettings& Instance() { return InstanceOf<EngineAdsSettings>(); }
    std::string Name() const override { return "EngineAds"; }

    std::string GameId() const { return Stream().GetString("EngineAdsGameId", "YOUR GAME ID"); }
    void SetGameId(std::string_view text) { Stream().Set("EngineAdsGameId", text); }
    bool TestMode() const { return Stream().GetBool("EngineAdsTest", false); }
    void SetTestMode(bool on) { Stream().Set("EngineAdsTest", on); }
    const std::vector<AdZone>& Placements() { return m_Placements.Get(); }
    void SetPlacements(std::vector<AdZone> placements) { m_Placements.Set(std::move(placements)); }
    // Finds the id for a placement name; the optional is empty when there is none to give. The
    // text is returned by value, so EngineAdsInterstitialService can keep it after the placements
    // are replaced.
    std::optional<std::string> GetPlacementId(std::string_view placeName) { return m_Placements.IdOf(placeName); }

private:
    // The key under which the placements are stored. Both the whole list and the lookup by name go
    // through this member, so they work on the same data.
    AdZoneSetting m_Placements{"EngineAdsPlacements"};
};

}  // namespace Thalor::Advertisement
