#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeindex>

/// The game's packaged files, named by their path below the asset folder. An absolute path names itself.
namespace Thalor::Engine::Assets {

std::filesystem::path Path(std::string_view asset);

/// The cache's entry for this type and path; empty until it is filled.
std::shared_ptr<void>& CacheEntry(std::type_index type, std::string_view asset);

/// Loads once per run and shares the result: `Assets::Load<Texture>("textures/effects/smoke.png")`.
/// T has `static std::shared_ptr<T> Load(const std::filesystem::path&)`, which logs a bad file and gives a stand-in.
template <class T>
std::shared_ptr<T> Load(std::string_view asset)
{
    std::shared_ptr<void>& entry = CacheEntry(typeid(T), asset);
    if (!entry)
        entry = T::Load(Path(asset));
    return std::static_pointer_cast<T>(entry);
}

}  // namespace Thalor::Engine::Assets
