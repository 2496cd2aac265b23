/*
 * Reads the process's memory use, in megabytes, from Linux's own accounts. ResetPeakResident
 * starts a new peak, which PeakSinceResetMegabytes then reads.
 */
#include "common/Memory.h"

#include <fstream>
#include <stdexcept>
#include <string>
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
    // The second field counts pages: 25,600 of 4,096 bytes make 100.
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void ResetPeakResident()
{
    // "5" resets the peak that the kernel keeps for the process.
    std::ofstream clear("/proc/self/clear_refs");
    // Flushed within the test, since a refused write shows only once the buffer is written out.
    if (!(clear << "5" << std::flush))
        throw std::runtime_error("The system cannot start a new peak of the memory held");
}

double PeakSinceResetMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The conversion skips the blanks and stops at the unit, so 204800 kB gives 200.
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    throw std::runtime_error("The system does not tell the most memory that the program held");
}

}  // namespace Thalor
