#include "engine/storage/Leftovers.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsStore.h"

namespace Thalor::Engine::Leftovers {
namespace {

namespace fs = std::filesystem;

/// Filled before the program starts, by the statics of the layers, one at a time.
std::vector<Folder>& Named()
{
    static std::vector<Folder> folders;
    return folders;
}

bool Is(const fs::path& path, fs::file_type type)
{
    std::error_code unknown;
    return fs::symlink_status(path, unknown).type() == type;
}

/// Whether the layers that write in a folder have written a file of this name there: `isDirect` when it lies in the
/// folder itself, not in a folder of it.
bool IsWrittenBy(const std::vector<const Folder*>& owners, std::string_view target, bool isDirect)
{
    return std::ranges::any_of(owners, [&](const Folder* owner) {
        return (isDirect && std::ranges::find(owner->Files, target) != owner->Files.end()) ||
               (owner->IsNamedLater && owner->IsNamedLater(target));
    });
}

/// The temporary files of the owners' writes in a folder that the data folder holds itself.
std::vector<fs::path> Look(const fs::path& folder, const std::vector<const Folder*>& owners)
{
    std::vector<fs::path> found;
    const auto look = [&](const fs::directory_entry& entry, bool isDirect) {
        const std::string name = entry.path().filename().string();
        const std::optional<std::string_view> target = Files::TargetOfTemporary(name);
        if (target && Is(entry.path(), fs::file_type::regular) && IsWrittenBy(owners, *target, isDirect))
            found.push_back(entry.path());
    };
    std::error_code missing;
    if (std::ranges::any_of(owners, &Folder::InSubfolders)) {
        // Links within it are not followed: the iterator leaves them alone unless told otherwise.
        for (auto entry =
                 fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing);
             entry != fs::recursive_directory_iterator(); ++entry)
            look(*entry, entry.depth() == 0);
    } else {
        for (const auto& entry : fs::directory_iterator(folder, missing))
            look(entry, true);
    }
    return found;
}

/// The same in a folder that is a link, where they are asked for by name, as Files::Write names them.
std::vector<fs::path> AskFor(const fs::path& folder, const std::vector<const Folder*>& owners)
{
    std::vector<fs::path> found;
    for (const Folder* owner : owners)
        for (const std::string& file : owner->Files)
            for (int number = 0;; ++number) {
                fs::path temporary = Files::TemporaryName(folder / file, number);
                if (!Is(temporary, fs::file_type::regular))
                    break;
                found.push_back(std::move(temporary));
            }
    return found;
}

}  // namespace

Owned::Owned(Folder folder)
{
    Named().push_back(std::move(folder));
}

std::vector<fs::path> Remove(const fs::path& dataDir, const fs::path& store)
{
    std::vector<fs::path> removed;
    const auto attempt = [](const auto& remove) {
        try {
            remove();
        } catch (const std::exception& error) {
            Log::Warning("A file that a write cut short left behind stays: {}", error.what());
        }
    };
    std::vector<fs::path> swept;
    for (const Folder& named : Named()) {
        if (std::ranges::find(swept, named.Name) != swept.end())
            continue;
        swept.push_back(named.Name);
        std::vector<const Folder*> owners;
        for (const Folder& folder : Named())
            if (folder.Name == named.Name)
                owners.push_back(&folder);
        const fs::path folder = dataDir / named.Name;
        std::vector<fs::path> files;
        try {
            const bool isLink = !named.Name.empty() && Is(folder, fs::file_type::symlink);
            files = isLink ? AskFor(folder, owners) : Look(folder, owners);
        } catch (const std::exception& error) {
            Log::Warning("The files that writes cut short left behind stay: {}", error.what());
        }
        for (const fs::path& file : files)
            attempt([&] {
                if (Files::RemoveUnlessHeld(file, {file}))
                    removed.push_back(file);
            });
    }
    attempt([&] {
        if (std::optional<fs::path> mend = PrefsStore::RemoveUnfinishedMend(store))
            removed.push_back(std::move(*mend));
    });
    for (const fs::path& file : removed)
        Log::Info("Removed {}, which a write cut short left behind", file.string());
    return removed;
}

}  // namespace Thalor::Engine::Leftovers
