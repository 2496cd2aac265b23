// Under the address sanitizer the graphics driver stays loaded to the end, so that the leak checker can still tell the
// memory that the driver keeps for the life of the process from ours. Linked into the tests and the tools that draw.

#ifdef THALOR_ADDRESS_SANITIZER
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <thread>

extern "C" int dlclose(void*) noexcept
{
    return 0;
}

namespace {

int ThreadCount()
{
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks)
        return 1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        count += entry->d_name[0] != '.';
    closedir(tasks);
    return count;
}

/// The leak checker stops every thread of the process to read their memory, and it can fail so while a thread is still
/// ending: the driver's and the system's threads end in their own handlers at exit, which run before this one, and the
/// check comes after it. So it waits, for a while, until the main thread is the only one.
void AwaitOtherThreadsEnded()
{
    constexpr auto Longest = std::chrono::seconds(2);
    constexpr auto Glance = std::chrono::milliseconds(5);
    for (const auto end = std::chrono::steady_clock::now() + Longest;
         ThreadCount() > 1 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(Glance);
}

[[maybe_unused]] const int g_AwaitsThreadsAtExit = std::atexit(AwaitOtherThreadsEnded);

}  // namespace
#endif

// The software rasteriser's threads order their work by means that the thread sanitizer cannot see, since the driver is
// not built for it; what it reports inside the driver says nothing of our code.
#ifdef THALOR_THREAD_SANITIZER
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}
#endif
