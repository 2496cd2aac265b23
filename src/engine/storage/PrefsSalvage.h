#pragma once

#include "engine/storage/PrefsDatabase.h"

namespace Thalor::Engine::PrefsSalvage {

/// What can still be read of a damaged file, by every way through it; nothing where it does not open.
PrefsDatabase::Entries Salvage(const std::filesystem::path& file);
/// Keeps the file aside as `file.damagedN`, its log or journal with it, and gives that name. A file stays in place,
/// under a second name, until another replaces it; a folder is moved whole.
std::filesystem::path KeepAside(const std::filesystem::path& file);
/// False also where the folder cannot be looked into.
bool IsFolder(const std::filesystem::path& path);

}  // namespace Thalor::Engine::PrefsSalvage
