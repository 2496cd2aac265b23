#pragma once

#include <filesystem>
#include <vector>

/// What writes that a kill cut short leave in the data folder: Files::Write's temporary files beside their targets,
/// and the new preference store that the mend of a damaged one was making.
namespace Thalor::Engine::Leftovers {

/// Removes them from the data folder and from the folders of it that the game writes, and from nowhere else: the
/// rest of the disk, and other folders of the data folder, are not ours to sweep. A file that a write of this process
/// has in hand is left alone, but the sweep belongs before the first writer of the run all the same. Gives what it
/// removed. What cannot be removed is warned of, and the start goes on.
std::vector<std::filesystem::path> Remove(const std::filesystem::path& dataDir, const std::filesystem::path& store);

}  // namespace Thalor::Engine::Leftovers
