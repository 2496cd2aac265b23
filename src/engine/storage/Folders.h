#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// What a folder holds, one level at a time. Every failure throws std::system_error with the path in its message. Safe
/// from any thread.
namespace Thalor::Engine::Folders {

/// The attribute set of an entry, as bit flags. Stored nowhere, but callers test them by these values.
enum class Attribute : int32_t {
    ReadOnly = 1,  ///< Its owner may not write it.
    Hidden = 2,    ///< Its name begins with a dot.
    System = 4,    ///< Neither a plain file nor a folder: a device, a pipe or a socket.
    Directory = 16,
    Archive = 32,       ///< A plain file.
    Encrypted = 16384,  ///< Never set here: the file systems we run on do not say.
};

constexpr bool Has(int32_t attributes, Attribute flag)
{
    return (attributes & int32_t(flag)) != 0;
}

struct Entry {
    std::filesystem::path Path;  ///< The folder's path joined with the entry's name.
    int32_t Attributes = 0;      ///< Attribute flags.
};

/// Whether a name matches a pattern in which "*" stands for any run of characters and "?" for one, without regard to
/// ASCII case. A pattern that ends in ".*" also matches the names without that dot, so "*.*" matches every name.
bool Matches(std::string_view name, std::string_view pattern);

/// The folders directly in `folder` whose names match, ordered by name. A link to a folder counts as a folder.
std::vector<Entry> ListFolders(const std::filesystem::path& folder, std::string_view pattern = "*.*");
/// The entries directly in `folder` that are not folders and whose names match, ordered by name.
std::vector<Entry> ListFiles(const std::filesystem::path& folder, std::string_view pattern = "*.*");

/// False also when the question cannot be answered.
bool IsFolder(const std::filesystem::path& path);

}  // namespace Thalor::Engine::Folders
