#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What writes that a kill cut short leave in the data folder: Files::Write's temporary files beside their targets,
/// and the new preference store that the mend of a damaged one was making.
namespace Thalor::Engine::Leftovers {

/// The files that one layer of the game writes in a folder of the data folder, as that layer names them to the sweep:
/// a temporary file is the game's own only when its target is one of these.
struct Folder {
    std::filesystem::path Name;  ///< Within the data folder; empty for the data folder itself.
    /// The files that it writes there under names fixed before a run. They are the only ones looked for in a folder
    /// that is a link, which the sweep never lists: a link may lead to the player's own files.
    std::vector<std::string> Files;
    /// What the names look like of the files that it names only as it runs, such as a feed's pictures: asked only of a
    /// folder of the data folder's own. Null for none.
    std::function<bool(std::string_view fileName)> IsNamedLater;
    /// Whether such files lie in folders of that folder too.
    bool InSubfolders = false;
};

/// Names a folder to the sweep for the whole program. A layer that writes there makes one as a static, so that a
/// program has the folders of the layers that it is built of, before it starts.
class Owned {
public:
    explicit Owned(Folder folder);
};

/// Removes them from the folders named so, and from nowhere else: the rest of the disk, and other files and folders of
/// the data folder, are not ours to sweep. A folder that is a link is looked into for the named files' temporary files
/// alone, and a link within a folder is never followed. A file that a write of this process has in hand is left
/// alone, but the sweep belongs before the first writer of the run all the same. Gives what it removed, which it logs.
/// What cannot be removed is warned of, and the start goes on.
std::vector<std::filesystem::path> Remove(const std::filesystem::path& dataDir, const std::filesystem::path& store);

}  // namespace Thalor::Engine::Leftovers
