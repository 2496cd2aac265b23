#pragma once

#include <vector>

namespace Thalor::Bench {

/// One figure, taken once a frame.
class Samples {
public:
    Samples() = default;
    /// Holds the memory for that many from the start, so that taking them does not show as growth of the program.
    explicit Samples(size_t expected)
    {
        m_Values.resize(expected);
        m_Values.clear();
    }

    void Add(double value) { m_Values.push_back(value); }

    // Each is 0 while there are none.
    double Mean() const;
    double Median() const { return Quantile(0.5); }
    /// The value that this share of them does not exceed.
    double Quantile(double share) const;

private:
    std::vector<double> m_Values;
};

/// Milliseconds since it was made.
class Stopwatch {
public:
    enum class Clock {
        Wall,
        Thread,   ///< The processor's time for this thread, which other programs hardly disturb.
        Process,  ///< The same for all threads together, a software rasteriser's among them.
    };

    explicit Stopwatch(Clock clock) : m_Clock(clock), m_Start(Now()) {}

    double Elapsed() const { return Now() - m_Start; }

private:
    double Now() const;

    Clock m_Clock;
    double m_Start;
};

/// To two places, as the figures are printed.
double Rounded(double value);

/// The loading of the program's libraries included; good to about ten milliseconds.
double MillisecondsSinceLaunch();

}  // namespace Thalor::Bench
