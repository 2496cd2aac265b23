/*
 * Points standard output's descriptor at standard error while the object lives, and writes results
 * through a duplicate taken beforehand.
 */
#include "common/ResultLine.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Thalor {

ResultLine::ResultLine()
{
    // What is buffered so far belongs to the real output, so it leaves before the descriptor
    // changes.
    std::fflush(stdout);
    m_Output = dup(STDOUT_FILENO);
    if (m_Output < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        throw std::system_error(errno, std::generic_category(), "Can not set standard output aside");
}

ResultLine::~ResultLine()
{
    // Text buffered meanwhile must still go to standard error.
    std::fflush(stdout);
    dup2(m_Output, STDOUT_FILENO);
    close(m_Output);
}

void ResultLine::Print(std::string_view line) const
{
    std::string whole(line);
    whole += '\n';
    // One write may take only part of the line, so the loop goes on from there.
    for (size_t written = 0; written < whole.size();) {
        const ssize_t count = write(m_Output, whole.data() + written, whole.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::system_error(errno, std::generic_category(), "Can not write the results");
        written += size_t(count);
    }
}

}  // namespace Thalor
