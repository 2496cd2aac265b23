/*
 * Times frames in which a component logs an error, while the logger posts to a server within the
 * same process. MeasureLoggedErrors serves the address, points the logger at it and adds the
 * component to an object; from then on RunFrame drives the updates that log.
 */
#include "bench/LoggedErrors.h"

#include "bench/Measure.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "online/logging/Logger.h"
#include "support/LoopbackServer.h"

namespace Thalor::Bench {
namespace {

/// As long as the traces that come with the game's own errors.
constexpr std::string_view Trace = "Thalor::Advertisement::NotificationManager::LoadResources\n"
                                   "Thalor::Framework::FeedManager::TryLoadServer\n"
                                   "Thalor::Engine::TaskRunner::Resume\n"
                                   "Thalor::Engine::Runtime::RunFrame\n";

class ErrorEveryFrame final : public Component {
public:
    std::string Url;

protected:
    void Update() override
    {
        // The count makes each message differ from the one before: the first ends at byte 1, the
        // second at byte 2.
        Log::Write(LogType::Error, fmt::format("The reply of {} cannot be read: it ends at byte {}", Url, ++m_Count),
                   Trace);
    }

private:
    int m_Count = 0;
};

}  // namespace

nlohmann::ordered_json MeasureLoggedErrors(Runtime& runtime, int frames)
{
    LoopbackServer server;
    server.Serve("/log", "success");
    const Ref<Framework::Logger> logger = Framework::Logger::Instance();
    if (!logger)
        throw std::runtime_error("The game has no logger");
    logger->PostUrl = server.Url("/log");
    SceneObject& badServer = SceneObject::Create("Bad server");
    // A change of scene during the measured frames must not end the errors.
    badServer.KeepAcrossLoads();
    auto& source = badServer.Add<ErrorEveryFrame>();
    source.Url = server.Url("/feed.xml");

    Samples wall{size_t(frames)};
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch(Stopwatch::Clock::Wall);
        runtime.RunFrame();
        wall.Add(watch.Elapsed());
    }
    // Ends the logging with the last measured frame, so that the caller can subtract errors_logged
    // from its own count.
    badServer.SetActive(false);
    return {{"frames", frames},
            {"errors_logged", frames},
            {"frame_ms", Rounded(wall.Median())},
            {"frame_ms_max", Rounded(wall.Quantile(1))},
            {"posts_received", server.Requests("/log").size()}};
}

}  // namespace Thalor::Bench
