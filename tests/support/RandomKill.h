#pragma once

#include "engine/core/Random.h"

#include <csignal>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Thalor {

/// Runs `work`, which never returns, in a child process and kills it outright after a random pause. The pause may grow
/// with `round`, so that a loop of these kills lands both in the first instants of the work and well into it.
template <class Work>
void KillAtRandomMoment(RandomGenerator& random, int round, Work&& work)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0)
        work();
    usleep(useconds_t(random.Range(0, 20'000 + 1000 * round)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace Thalor
