#pragma once

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace Thalor {

/// Stands in for a disk on which every sync of this program takes as long as a test says: the syncs of the game's own
/// files and of the preference store alike, on any thread. While one exists, each fsync and fdatasync waits `each`
/// before it goes through, unless the test lets the syncs through first; its end lets every waiting sync through, so
/// that a test that goes wrong still ends. One at a time.
///
/// Given a folder, it slows only the syncs of what lies in it, as a disk that is stuck on the blocks of those files
/// while it answers for the rest.
class SlowSync {
public:
    using Duration = std::chrono::milliseconds;

    explicit SlowSync(Duration each, std::filesystem::path onlyIn = {});
    ~SlowSync();
    SlowSync(const SlowSync&) = delete;
    SlowSync& operator=(const SlowSync&) = delete;

    /// Syncs begun since it was made, whether they still wait or not.
    int Begun() const;
    /// Syncs waiting now.
    int Waiting() const;
    /// Waits until at least `count` syncs have begun, or `longest` has passed; gives whether they have.
    bool AwaitBegun(int count, Duration longest = std::chrono::seconds(10)) const;
    /// The threads on which syncs began, in the order of their first.
    std::vector<std::thread::id> Threads() const;
    /// Lets every sync, waiting or to come, through at once.
    void LetThrough();
};

}  // namespace Thalor
