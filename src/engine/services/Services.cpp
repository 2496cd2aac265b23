#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/services/BundledVideoNetwork.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/NativeBridge.h"

namespace Thalor::Engine {

Services::Services()
    : Videos(std::make_unique<BundledVideoNetwork>(Assets::Path("videos/trailer.mp4"))),
      Games(std::make_unique<LocalGamesService>(Application::DataDir() / "games"))
{}

Services::~Services() = default;

void Services::AnswerLater(std::function<void()> answer)
{
    m_Pending.push_back({Time::FrameCount(), std::move(answer)});
}

void Services::BeforeUpdate()
{
    while (!m_Pending.empty() && m_Pending.front().Frame < Time::FrameCount()) {
        const std::function<void()> answer = std::move(m_Pending.front().Answer);
        m_Pending.pop_front();
        Log::Guard(answer);
    }
}

}  // namespace Thalor::Engine
