/*
 * Keeps the one current instance of the settings and builds market ids and server addresses from
 * them.
 */
#include "framework/feeds/AppSetting.h"

#include "framework/core/RootInstance.h"
#include "framework/io/settings/SettingsManager.h"

namespace Thalor::Framework {

std::string AppSetting::CreateMarketId(std::string_view appId)
{
    return fmt::format("{}{}", appId, ToString(Market));
}

std::string AppSetting::GameDataUrl(std::string_view path)
{
    std::string server = Plugins::SettingsManager::Instance().GetString("GameDataServer", "");
    // Paths bring their own slash: "host/" and "/a.xml" give "host/a.xml".
    if (server.ends_with('/'))
        server.pop_back();
    return server.empty() ? server : server.append(path);
}

void AppSetting::WarnOfMissingAddress(std::string_view warning)
{
    // With an empty path only the server remains, so an empty result means that none is named.
    if (GameDataUrl({}).empty())
        Log::Info("{}", warning);
    else
        Log::Warning("{}", warning);
}

void AppSetting::OnCreate()
{
    if (Framework::ClaimRootInstance(s_Instance, *this))
        m_MarketAppId = CreateMarketId(AppId);
}

void AppSetting::OnDestroy()
{
    // An instance that does not hold the claim must not clear another's.
    if (s_Instance == this)
        s_Instance = nullptr;
}

}  // namespace Thalor::Framework
