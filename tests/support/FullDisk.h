#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Thalor {

/// Makes every write past a size fail, as on a full disk, even for a user whom no permission stops. It holds for the
/// whole process while it exists, so keep it short.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) : m_Handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit full{bytesLeft, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

}  // namespace Thalor
