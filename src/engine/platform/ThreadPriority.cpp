#include "engine/platform/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Thalor::Engine {

void SetThisThreadPriority(ThreadPriority priority)
{
    // Linux gives each thread its own nice value, from -20 (most) to 19 (least); 5 apart is a clear step.
    constexpr int NiceStep = 5;
    const int nice = (int(ThreadPriority::Normal) - int(priority)) * NiceStep;
    setpriority(PRIO_PROCESS, id_t(gettid()), nice);
}

}  // namespace Thalor::Engine
