#pragma once

#include "ads/mediation/InterstitialManager.h"

namespace Thalor::Game {

/// The game's own mediation. It supplies the services, and gives the first five of `Zones` their meanings, so that no
/// screen has to know a zone's name.
class InterstitialUI : public Advertisement::InterstitialManager {
public:
    /// Empty while there is no mediation.
    static Ref<InterstitialUI> MyInstance();

    // Each throws std::out_of_range when the scene lists too few zones.
    const std::string& ChestRewardZone() const { return Zones.at(0).Name; }
    const std::string& SaveMeZone() const { return Zones.at(1).Name; }
    const std::string& ExtraScoreZone() const { return Zones.at(2).Name; }
    const std::string& DoubleUpgradeSpeedZone() const { return Zones.at(3).Name; }
    const std::string& DoubleRepairSpeedZone() const { return Zones.at(4).Name; }

    // Whether the zone may still show a video today. True while there is no mediation.
    static bool IsChestRewardEnable() { return IsOpen(&InterstitialUI::ChestRewardZone); }
    static bool IsSaveMeEnable() { return IsOpen(&InterstitialUI::SaveMeZone); }
    static bool IsDoubleScoreEnable() { return IsOpen(&InterstitialUI::ExtraScoreZone); }
    static bool IsDoubleUpgradeEnable() { return IsOpen(&InterstitialUI::DoubleUpgradeSpeedZone); }
    static bool IsDoubleRepairEnable() { return IsOpen(&InterstitialUI::DoubleRepairSpeedZone); }

protected:
    ServiceList CreateServices() override;

private:
    static bool IsOpen(const std::string& (InterstitialUI::*zone)() const);
};

}  // namespace Thalor::Game
