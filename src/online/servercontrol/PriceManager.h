#pragma once

#include "online/servercontrol/BuildFeedManager.h"
#include "online/servercontrol/PriceCollection.h"

namespace Thalor::ServerControl {

/// Knows the sale that runs now, from the offer feed or the copy kept of it. The offer is chosen at the start and after
/// each download; HasOff and TimeUntilEndOfCurrentOff drop it once it has ended. Every query works without an instance.
class PriceManager : public BuildFeedManager<PriceCollection, &PriceCollection::Games> {
public:
    float Interval = 600;  ///< Real seconds between downloads.

    PriceManager();

    static Ref<PriceManager> Instance() { return s_Instance; }

    static bool HasOff();
    static bool HasOff(std::string_view productId) { return HasOff() && GetOffPercent(productId) > 0; }
    /// Seconds.
    static float TimeUntilEndOfCurrentOff();
    static CalendarTime StartCurrentOff();
    static CalendarTime EndCurrentOff();
    /// In the selected language.
    static std::string GetOffDescription();
    static int GetOffPercent(std::string_view productId);
    /// 0 for an unknown package.
    static int GetPrice(std::string_view productId, bool checkForOff);
    static std::shared_ptr<const PriceCollection::BuyPackage> GetPackage(std::string_view productId);

    /// Downloads in the next frame, unless a download is running.
    static void LoadServer();

    void LoadServerData() override;
    using GameDataFeedManager::Load;
    // The kept copy
    void Load();
    void Save() const;

    void FindActiveOff();
    /// This build's entry; null when the feed has none.
    std::shared_ptr<const PriceCollection::Game> GetGame() const { return ThisBuild(); }
    static CalendarTime GetNow();

protected:
    void OnCreate() override;
    void Start() override;
    /// Those of every feed of the server, and a download that arrived is followed by another after Interval.
    FetchRules Rules() const override;
    void Apply(Parsed feed) override;
    void OnLargeCopyRead() override { FindActiveOff(); }

private:
    static const PriceCollection::OffPrice* ActiveOff() { return s_Instance ? s_Instance->m_ActiveOff.get() : nullptr; }
    static std::shared_ptr<const PriceCollection::OffPackage> OfferFor(std::string_view productId);
    Coroutine Refresh();

    static inline Ref<PriceManager> s_Instance;
    std::shared_ptr<const PriceCollection::OffPrice> m_ActiveOff;
    FirstOfEachIndex<&PriceCollection::BuyPackage::Id> m_Packages;         ///< Of this build's entry.
    FirstOfEachIndex<&PriceCollection::OffPackage::Name> m_OfferPackages;  ///< Of the active offer.
};

}  // namespace Thalor::ServerControl
