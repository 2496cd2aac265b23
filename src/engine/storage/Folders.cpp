/*
 * Lists the entries of one folder whose names fit a wildcard pattern. ListFolders and ListFiles
 * differ only in the flag they pass to List, which drops entries of the other kind, tests the
 * names with Matches, adds the attribute flags and sorts the rest. The name test works on bytes
 * and never touches the disk.
 */
#include "engine/storage/Folders.h"

namespace Thalor::Engine::Folders {
namespace {

namespace fs = std::filesystem;

// Bytes outside A to Z, such as those of UTF-8 letters, pass unchanged.
char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

/// Backtracks to the last star only, which keeps the match linear in practice and never recursive.
bool MatchesExactly(std::string_view name, std::string_view pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t star = std::string_view::npos;
    size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Folded(pattern[p]) == Folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and the rest is tried again. For "abcbd"
            // against "a*bd" it first takes nothing, fails at "c", then grows to "bc", after which
            // "bd" fits.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, and stars left over stand for empty runs.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

int32_t AttributesOf(const fs::directory_entry& entry)
{
    std::error_code error;
    const fs::file_status status = entry.status(error);
    int32_t attributes = 0;
    if (entry.path().filename().string().starts_with('.'))
        attributes |= int32_t(Attribute::Hidden);
    if (fs::is_directory(status))
        attributes |= int32_t(Attribute::Directory);
    else if (fs::is_regular_file(status))
        attributes |= int32_t(Attribute::Archive);
    else
        attributes |= int32_t(Attribute::System);
    // A dangling link has perms::unknown, in which this bit is set, so it is marked System but not
    // ReadOnly.
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        attributes |= int32_t(Attribute::ReadOnly);
    return attributes;
}

std::vector<Entry> List(const fs::path& folder, std::string_view pattern, bool folders)
{
    std::vector<Entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code error;
        // An entry whose type cannot be read counts as no folder, so it shows up among the files.
        if (entry.is_directory(error) != folders || !Matches(entry.path().filename().string(), pattern))
            continue;
        entries.push_back({entry.path(), AttributesOf(entry)});
    }
    // The iterator's order is unspecified.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.Path.filename(); });
    return entries;
}

}  // namespace

bool Matches(std::string_view name, std::string_view pattern)
{
    if (MatchesExactly(name, pattern))
        return true;
    // Cuts the ".*" off, so "save.*" is tried again as "save".
    return pattern.ends_with(".*") && MatchesExactly(name, pattern.substr(0, pattern.size() - 2));
}

std::vector<Entry> ListFolders(const fs::path& folder, std::string_view pattern)
{
    return List(folder, pattern, true);
}

std::vector<Entry> ListFiles(const fs::path& folder, std::string_view pattern)
{
    return List(folder, pattern, false);
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace Thalor::Engine::Folders
