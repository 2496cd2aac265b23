#pragma once

#include "ads/custom/CustomInterstitialManager.h"
#include "framework/io/settings/GameSecrets.h"

namespace Thalor::Game {

/// Our own videos, with the game's secret for their reports.
class MyCustomInterstitialManager : public Advertisement::CustomInterstitialManager {
protected:
    std::string Security() const override { return Plugins::GameSecrets::Instance().CustomInterstitialHash(); }
};

}  // namespace Thalor::Game
