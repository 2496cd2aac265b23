/*
 * Finds packaged files and keeps the cache behind Load, sorted by type first, so one path loaded
 * as two types has two entries.
 */
#include "engine/platform/Assets.h"

#include "engine/core/RunWide.h"
#include "engine/platform/Application.h"

namespace Thalor::Engine::Assets {
namespace {

using AssetsByPath = std::map<std::string, std::shared_ptr<void>, std::less<>>;

RunWide<std::map<std::type_index, AssetsByPath>> g_Cache;

}  // namespace

std::filesystem::path Path(std::string_view asset)
{
    return Application::Options().AssetDir / asset;
}

std::shared_ptr<void>& CacheEntry(std::type_index type, std::string_view asset)
{
    AssetsByPath& assets = (*g_Cache)[type];
    const auto found = assets.find(asset);
    // Map entries stay in place when others are added, so Load may hold this reference while an
    // asset loads further ones.
    return found != assets.end() ? found->second : assets[std::string(asset)];
}

}  // namespace Thalor::Engine::Assets
