#include "engine/platform/Leftovers.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrefsStore.h"

namespace Thalor::Engine::Leftovers {
namespace {

namespace fs = std::filesystem;

struct WrittenFolder {
    std::string_view Name;  ///< Within the data folder; empty for the data folder itself.
    bool HasOwnSubfolders;  ///< The game makes folders in it, and they are swept too.
};

/// The folders that the game writes. The higher layers name them too: the games service of a desktop, the ad folder
/// with the feeds' lists and files, a desktop's stand-in for a phone's shared storage with the folders that a feed
/// names in it, and the screenshots.
constexpr std::array WrittenFolders{WrittenFolder{"", false}, WrittenFolder{"games", false}, WrittenFolder{"Ad", false},
                                    WrittenFolder{"Shared", true}, WrittenFolder{"ScreenShots", false}};

bool IsPlainFile(const fs::directory_entry& entry)
{
    std::error_code unknown;
    return entry.symlink_status(unknown).type() == fs::file_type::regular;
}

/// The temporary files in `folder`, and in its subfolders when it has any of ours. Links are not followed.
std::vector<fs::path> FindTemporaryFiles(const fs::path& folder, bool hasOwnSubfolders)
{
    std::vector<fs::path> found;
    const auto look = [&](const fs::directory_entry& entry) {
        if (IsPlainFile(entry) && Files::IsTemporaryName(entry.path().filename().string()))
            found.push_back(entry.path());
    };
    std::error_code missing;
    if (hasOwnSubfolders)
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing))
            look(entry);
    else
        for (const auto& entry : fs::directory_iterator(folder, missing))
            look(entry);
    return found;
}

}  // namespace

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
    for (const WrittenFolder& folder : WrittenFolders) {
        std::vector<fs::path> files;
        try {
            files = FindTemporaryFiles(dataDir / folder.Name, folder.HasOwnSubfolders);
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
