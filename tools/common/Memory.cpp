#include "common/Memory.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace Thalor {

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/statm");
    double size = 0, resident = 0;
    if (!(status >> size >> resident))
        throw std::runtime_error("The system does not tell how much memory the program holds");
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace Thalor
