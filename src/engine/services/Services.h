#pragma once

#include "engine/core/Facility.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Thalor::Engine {

class GamesService;
class NativeBridge;
class VideoNetwork;

/// What the platform offers the game beyond the machine itself. A run begins with the desktop's own services, which
/// contact nobody; a port or a test puts others in their place before they are first used.
class Services : public FacilityOf<Services> {
public:
    std::unique_ptr<VideoNetwork> Videos;
    std::unique_ptr<GamesService> Games;
    std::unique_ptr<NativeBridge> Android;  ///< Null on any other platform.

    Services();
    ~Services() override;

    /// Runs `answer` in the next frame, before its Updates. Answers keep their order.
    void AnswerLater(std::function<void()> answer);
    /// Runs `answer` before the Updates of every frame from the next on, until it gives true: for an answer that waits
    /// for work off the main thread, such as a file's write.
    void AnswerWhenReady(std::function<bool()> answer);

    void BeforeUpdate() override;

private:
    template <class Function>
    struct Asked {
        int64_t Frame;  ///< In which it was asked for.
        Function Answer;
    };
    using Pending = Asked<std::function<void()>>;
    using Waiting = Asked<std::function<bool()>>;

    std::deque<Pending> m_Pending;
    std::vector<Waiting> m_Waiting;
};

}  // namespace Thalor::Engine
