#pragma once

#include <string_view>

namespace Thalor {

/// The one line of results that a tool ends with, kept apart from everything else that a run prints. While it exists,
/// whatever the game writes to standard output goes to standard error instead, so that only Print reaches the real
/// standard output, and a reader can always take the tool's last line as its results.
class ResultLine {
public:
    ResultLine();
    ~ResultLine();
    ResultLine(const ResultLine&) = delete;
    ResultLine& operator=(const ResultLine&) = delete;

    /// Writes the line and its end at once.
    void Print(std::string_view line) const;

private:
    int m_Output = -1;  ///< The real standard output.
};

}  // namespace Thalor
