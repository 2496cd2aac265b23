#pragma once

#include "engine/scene/Component.h"
#include "framework/feeds/Market.h"

namespace Thalor::Framework {

/// Says which build this is, so that the feeds can find their entries for it.
class AppSetting : public Component {
public:
    /// The market that this build is published in.
    static constexpr MarketType Market = MarketType::Bazaar;

    std::string AppId;          ///< As the game-data server knows the game.
    std::string DeveloperName;  ///< Our developer id in the markets.

    static Ref<AppSetting> Instance() { return s_Instance; }

    /// The id followed by the market's name.
    static std::string CreateMarketId(std::string_view appId);
    const std::string& MarketAppId() const { return m_MarketAppId; }

    /// The address of a path such as "/gamedata/adv.xml" on the deployment's game-data server; empty without one.
    static std::string GameDataUrl(std::string_view path);
    /// Tells of a feed that cannot be fetched for want of an address. A deployment that names no game-data server
    /// plays offline on purpose: then the line goes only into the log file, and the console stays quiet.
    static void WarnOfMissingAddress(std::string_view warning);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<AppSetting> s_Instance;
    std::string m_MarketAppId;
};

}  // namespace Thalor::Framework
