/*
 * Defines fsync and fdatasync in the program itself, so that a call first passes AwaitTurn, which
 * may park the calling thread, and then goes on to the real function. A SlowSync object holds no
 * state of its own: the C functions have no object to ask, so both sides meet in one Disk, under
 * its mutex and its condition variable.
 */
#include "support/SlowSync.h"

#include <algorithm>
#include <condition_variable>
#include <dlfcn.h>
#include <fmt/format.h>
#include <mutex>

namespace Thalor {
namespace {

struct Disk {
    std::mutex Mutex;
    std::condition_variable Change;
    bool IsSlow = false;
    SlowSync::Duration Each{};
    std::filesystem::path OnlyIn;  ///< Absolute; empty for every file.
    int Begun = 0;
    int Waiting = 0;
    std::vector<std::thread::id> Threads;
};

Disk& TheDisk()
{
    static Disk disk;
    return disk;
}

/// Whether the file open as `descriptor`, or the folder, lies in `folder`.
bool IsIn(int descriptor, const std::filesystem::path& folder)
{
    std::error_code unknown;
    const std::filesystem::path file =
        std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), unknown);
    // Paths are compared by component, so /tmp/ab does not lie in /tmp/a, while the folder itself
    // counts as in it.
    return !unknown && std::ranges::mismatch(folder, file).in1 == folder.end();
}

void AwaitTurn(int descriptor)
{
    Disk& disk = TheDisk();
    std::unique_lock lock(disk.Mutex);
    if (!disk.IsSlow || (!disk.OnlyIn.empty() && !IsIn(descriptor, disk.OnlyIn)))
        return;
    ++disk.Begun;
    if (std::find(disk.Threads.begin(), disk.Threads.end(), std::this_thread::get_id()) == disk.Threads.end())
        disk.Threads.push_back(std::this_thread::get_id());
    ++disk.Waiting;
    disk.Change.notify_all();
    // The wait gives up the mutex, so several syncs can wait at once. A wake-up for another sync's
    // start leaves IsSlow set, and this one sleeps on to its own deadline.
    disk.Change.wait_for(lock, disk.Each, [&disk] { return !disk.IsSlow; });
    --disk.Waiting;
    disk.Change.notify_all();
}

template <class Function>
Function* Real(const char* name)
{
    // RTLD_NEXT looks past this program's own definition, which would otherwise call itself
    // without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

SlowSync::SlowSync(Duration each, std::filesystem::path onlyIn)
{
    Disk& disk = TheDisk();
    const std::scoped_lock lock(disk.Mutex);
    disk.IsSlow = true;
    disk.Each = each;
    // The links under /proc hold resolved paths, so a relative or symlinked folder would match
    // nothing.
    disk.OnlyIn = onlyIn.empty() ? onlyIn : std::filesystem::weakly_canonical(onlyIn);
    // Waiting is not reset, as a sync let through earlier may still have to count itself out.
    disk.Begun = 0;
    disk.Threads.clear();
}

SlowSync::~SlowSync()
{
    LetThrough();
}

int SlowSync::Begun() const
{
    const std::scoped_lock lock(TheDisk().Mutex);
    return TheDisk().Begun;
}

int SlowSync::Waiting() const
{
    const std::scoped_lock lock(TheDisk().Mutex);
    return TheDisk().Waiting;
}

bool SlowSync::AwaitBegun(int count, Duration longest) const
{
    Disk& disk = TheDisk();
    std::unique_lock lock(disk.Mutex);
    // Begun does not fall when a sync goes through, so one that has already passed still counts.
    return disk.Change.wait_for(lock, longest, [&] { return disk.Begun >= count; });
}

std::vector<std::thread::id> SlowSync::Threads() const
{
    const std::scoped_lock lock(TheDisk().Mutex);
    return TheDisk().Threads;
}

void SlowSync::LetThrough()
{
    Disk& disk = TheDisk();
    const std::scoped_lock lock(disk.Mutex);
    disk.IsSlow = false;
    disk.Change.notify_all();
}

}  // namespace Thalor

// A program that uses SlowSync takes these in place of the C library's, for its own code and for the libraries that it
// loads; they hand each call on unchanged once its turn comes.
extern "C" int fsync(int descriptor)
{
    static auto* const real = Thalor::Real<int(int)>("fsync");
    Thalor::AwaitTurn(descriptor);
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static auto* const real = Thalor::Real<int(int)>("fdatasync");
    Thalor::AwaitTurn(descriptor);
    return real(descriptor);
}
