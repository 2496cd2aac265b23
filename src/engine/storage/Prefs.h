#pragma once

#include <memory>
#include <string>
#include <string_view>

/// The preference store. Writes stay in memory until Flush, which the end of the run and a pause also do.
/// An entry of another type reads as the fallback. Main thread only.
namespace Thalor::Engine::Prefs {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The text itself, not a copy: for one as large as a reply, which the worker may then read. It stays as it is while it
/// is held, whatever is set meanwhile. Null for a missing entry or one of another type.
std::shared_ptr<const std::string> ShareString(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// Takes the text: one as large as a reply, moved in, is not copied.
void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// Stores every change in one durable transaction, behind the game: the store's own thread waits for the disk. A write
/// that fails logs an error and keeps the changes for the next flush.
void Flush();

}  // namespace Thalor::Engine::Prefs
