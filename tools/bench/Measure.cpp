/*
 * Reads the system's clocks and sums up the samples taken from them.
 */
#include "bench/Measure.h"

#include <fstream>
#include <numeric>
#include <unistd.h>

namespace Thalor::Bench {
namespace {

double MillisecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

}  // namespace

double Rounded(double value)
{
    return std::round(value * 100) / 100;
}

double Samples::Mean() const
{
    return m_Values.empty() ? 0 : std::reduce(m_Values.begin(), m_Values.end()) / double(m_Values.size());
}

double Samples::Quantile(double share) const
{
    if (m_Values.empty())
        return 0;
    std::vector<double> sorted = m_Values;
    std::ranges::sort(sorted);
    // Rounds up to a real sample: of 600, the median is index 300 and the 0.99 quantile index 594.
    return sorted[size_t(std::ceil(share * double(sorted.size() - 1)))];
}

double Stopwatch::Now() const
{
    // In the order of the Clock enum, whose value is the index.
    constexpr std::array Ids{CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID};
    return MillisecondsOn(Ids[size_t(m_Clock)]);
}

double MillisecondsSinceLaunch()
{
    constexpr int FieldsBetweenNameAndStart = 19;
    std::ifstream status("/proc/self/stat");
    std::string skipped;
    // The program's name stands in parentheses and may hold spaces, so fields are counted from
    // behind it.
    std::getline(status, skipped, ')');
    for (int field = 0; field < FieldsBetweenNameAndStart; ++field)
        status >> skipped;
    double startTick = 0;
    if (!(status >> startTick))
        throw std::runtime_error("The system does not tell when the program was launched");
    // The start is given in ticks since boot, hence the boot clock. At 100 ticks a second, one is
    // 10 milliseconds.
    return MillisecondsOn(CLOCK_BOOTTIME) - startTick * 1e3 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace Thalor::Bench
