#pragma once

#include "engine/core/Facility.h"

#include <deque>
#include <functional>
#include <memory>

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

    void BeforeUpdate() override;

private:
    struct Pending {
        int64_t Frame;  ///< In which it was asked for.
        std::function<void()> Answer;
    };

    std::deque<Pending> m_Pending;
};

}  // namespace Thalor::Engine
