#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/services/BundledVideoNetwork.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalPlayerStore.h"
#include "engine/services/NativeBridge.h"
#include "engine/storage/Leftovers.h"

namespace Thalor::Engine {
namespace {

/// The games service of a desktop keeps its player and its slots here.
constexpr std::string_view GamesFolder = "games";
const Leftovers::Owned s_GamesFolder({
    .Name = GamesFolder,
    .Files = {std::string(LocalPlayerStore::PlayerFileName)},
    .IsNamedLater = [](std::string_view name) { return name.ends_with(LocalPlayerStore::SlotExtension); },
});

}  // namespace

Services::Services()
    : Videos(std::make_unique<BundledVideoNetwork>(Assets::Path("videos/trailer.mp4"))),
      Games(std::make_unique<LocalGamesService>(Application::DataDir() / GamesFolder))
{}

Services::~Services() = default;

void Services::AnswerLater(std::function<void()> answer)
{
    m_Pending.push_back({Time::FrameCount(), std::move(answer)});
}

void Services::AnswerWhenReady(std::function<bool()> answer)
{
    m_Waiting.push_back({Time::FrameCount(), std::move(answer)});
}

void Services::BeforeUpdate()
{
    while (!m_Pending.empty() && m_Pending.front().Frame < Time::FrameCount()) {
        const std::function<void()> answer = std::move(m_Pending.front().Answer);
        m_Pending.pop_front();
        Log::Guard(answer);
    }
    // An answer may ask for another, which waits for the next frame.
    std::vector<Waiting> waiting = std::exchange(m_Waiting, {});
    std::erase_if(waiting, [frame = Time::FrameCount()](Waiting& asked) {
        if (asked.Frame >= frame)
            return false;
        // One that throws has given its answer as far as it will.
        bool isAnswered = true;
        Log::Guard([&] { isAnswered = asked.Answer(); });
        return isAnswered;
    });
    waiting.insert(waiting.end(), std::make_move_iterator(m_Waiting.begin()), std::make_move_iterator(m_Waiting.end()));
    m_Waiting = std::move(waiting);
}

}  // namespace Thalor::Engine
