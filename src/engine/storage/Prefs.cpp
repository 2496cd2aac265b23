/*
 * Forwards typed reads and writes to the one PrefsStore that Get gives; reads turn a missing entry
 * or one of another type into a fallback or null.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/PrefsStore.h"

namespace Thalor::Engine::Prefs {
namespace {

template <class T>
const T* Lookup(std::string_view key)
{
    // get_if gives null for a null pointer too, so a missing key needs no check of its own.
    return std::get_if<T>(PrefsStore::Get().Lookup(key));
}

}  // namespace

bool Has(std::string_view key)
{
    // True for an entry of any type, so GetInt may still give its fallback.
    return PrefsStore::Get().Lookup(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const auto* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::shared_ptr<const std::string> ShareString(std::string_view key)
{
    std::shared_ptr<const PrefsStore::Value> value = PrefsStore::Get().Share(key);
    const auto* text = std::get_if<std::string>(value.get());
    // The result points at the string inside the variant but shares ownership of the whole entry,
    // which keeps the text alive after a Set replaces it.
    return text ? std::shared_ptr<const std::string>(std::move(value), text) : nullptr;
}

int GetInt(std::string_view key, int fallback)
{
    const auto* value = Lookup<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const auto* value = Lookup<float>(key);
    return value ? *value : fallback;
}

void SetString(std::string_view key, std::string value)
{
    PrefsStore::Get().Set(key, std::move(value));
}

void SetInt(std::string_view key, int value)
{
    PrefsStore::Get().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    PrefsStore::Get().Set(key, value);
}

void Delete(std::string_view key)
{
    PrefsStore::Get().Delete(key);
}

void DeleteAll()
{
    PrefsStore::Get().DeleteAll();
}

void Flush()
{
    PrefsStore::Get().Flush();
}

}  // namespace Thalor::Engine::Prefs
