/*
 * Gathers a run's figures from log messages, game events and finished frames, and writes them out
 * as one JSON object. Watch connects the counters and the frame hash; ReadSave adds what the
 * profile holds, so it has to run before ToJson for the coins and experience to show.
 */
#include "playtest/Report.h"

#include "engine/render/Camera.h"
#include "game/battle/WaveManager.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

namespace Thalor::Playtest {

using namespace Game;

Report::Report()
    : m_ErrorCounter([this](LogType type, std::string_view, std::string_view) {
          // A comparison adds 1 or 0, so every log type but Log and Warning counts, and a single
          // one makes HasPassed false.
          m_Errors += type != LogType::Log && type != LogType::Warning;
      })
{}

void Report::Watch(Driver& driver)
{
    driver.FrameEnded.Add(this, &Report::RecordFrame);
    GameEvents::EnemyKilled.Add(this, [this](EnemyController&) { ++Kills; });
    GameEvents::PlayerDead.Add(this, [this] { ++Defeats; });
    GameEvents::PlayerAlived.Add(this, [this] { ++Revives; });
    GameEvents::GameEnded.Add(this, [this] { WavesWon += WaveManager::Instance()->IsWaveCompleted(); });
}

void Report::RecordFrame()
{
    m_Seconds = Time::RealNow();
    const double gameTime = Time::Now();
    // The hash depends on the order of what it is fed: game time, view direction, then the enemies
    // in list order. Two runs match only if all of these agree on each frame.
    m_Hash.Add(gameTime);
    if (const Camera* camera = Camera::Main())
        m_Hash.Add(camera->GetTransform().Forward());
    for (const Ref<Actor>& enemy : ActorManager::AliveEnemies())
        m_Hash.Add(enemy->GetTransform().Position());
}

void Report::ReadSave()
{
    const Profile& profile = SaveGame::MyInstance()->GetProfile();
    m_Coins = GameDatabase::Instance()->GetCurrencyCount(CurrencyType::Coin);
    m_Xp = profile.XP;
    const std::string progress = fmt::format("{} {} {}", m_Xp, *profile.AttackNumber, *profile.Database);
    m_Hash.Add(progress.data(), progress.size());
}

std::string Report::ToJson(std::string_view scenario, uint64_t seed) const
{
    nlohmann::ordered_json line{
        {"scenario", scenario},  {"seed", seed},   {"passed", HasPassed()}, {"seconds", std::lround(m_Seconds)},
        {"waves_won", WavesWon}, {"kills", Kills}, {"defeats", Defeats},    {"revives", Revives},
        {"coins", m_Coins},      {"xp", m_Xp},
    };
    for (const auto& [name, value] : Extras)
        line[name] = value;
    for (const auto& [name, values] : Series)
        line[name] = values;
    line["errors"] = m_Errors.load();
    line["state_hash"] = m_Hash.ToString();
    if (!m_Failure.empty())
        line["failure"] = m_Failure;
    // Text that is not valid UTF-8, say in a failure's reason, gets replacement characters; the
    // default handler would throw and lose the whole line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Thalor::Playtest
