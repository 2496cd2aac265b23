#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "game/attack/AttackManager.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/Player.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "support/GameTest.h"

namespace Thalor {

/// A real battle on the daytime field, played with mouse and keys.
class BattleTest : public GameTest {
protected:
    explicit BattleTest(Display output = Display::None) : GameTest(output) { SkipLessons(); }

    void LoadBattle()
    {
        Scenes::Load(Game::GlobalSettings::SceneOf(Game::GlobalSettings::DayLight::Day));
        RunFrames();
        Scenes::Load(Game::SceneNames::Logic, LoadMode::Additive);
        RunFrames(2);
    }

    /// Runs until the player has the controls.
    void StartBattle()
    {
        LoadBattle();
        ASSERT_TRUE(RunUntil([] { return Waves().IsEnabled(); }, 15));
        RunFrames(2);
    }

    /// The same, but no attack comes.
    void StartPeace()
    {
        StartBattle();
        Waves().SetEnabled(false);
    }

    static Game::Player& ThePlayer() { return *Game::ActorManager::MainPlayer(); }
    static Game::WaveManager& Waves() { return *Game::WaveManager::Instance(); }
    static Game::ContinueScreen& Offer() { return *Game::Hud::Instance()->ContinueScreen; }
    static Game::ResultsScreen& Results() { return *Game::Hud::Instance()->ResultsScreen; }
    static Transform& View() { return Camera::Main()->GetTransform(); }
    static bool IsShown(const Component& screen) { return screen.GetObject().IsActiveInHierarchy(); }

    static void Strike(Game::Actor& victim, float damage, Framework::HitType type = Framework::HitType::Bullet)
    {
        Framework::HitEventArgs hit({}, type, Framework::HitSource::None, {});
        hit.Damage = damage;
        hit.Point = victim.GetTransform().Position();
        victim.Events()->RaiseHit(nullptr, hit);
    }
    static void Kill(Game::Actor& victim, Framework::HitType type = Framework::HitType::Bullet)
    {
        Strike(victim, 1e6f, type);
    }

    /// Clicks the element of that name on a screen.
    void Press(const Component& screen, std::string_view name)
    {
        Click(screen.GetObject().RequireDescendant(name).Require<RectTransform>().ScreenRect().Center());
    }

    /// Kills all that come, by blasts, until the attack is down to its last enemy.
    Game::Actor& LastEnemy()
    {
        EXPECT_TRUE(RunUntil(
            [] {
                const int spared = Game::AttackManager::Instance()->IsCompleted() ? 1 : 0;
                while (Game::ActorManager::EnemyAliveCount() > spared)
                    Kill(*NearestEnemy(), Framework::HitType::Explosion);
                return Game::ActorManager::EnemyAliveCount() == 1;
            },
            90));
        return *NearestEnemy();
    }

    /// Null when the field is clear.
    static Game::Actor* NearestEnemy()
    {
        Game::Actor* nearest = nullptr;
        for (const Ref<Game::Actor>& enemy : Game::ActorManager::AliveEnemies())
            if (!nearest || glm::length(enemy->FireTarget->Position()) < glm::length(nearest->FireTarget->Position()))
                nearest = enemy.Get();
        return nearest;
    }

    /// Moves the mouse a part of the way to the point, as a hand would in one frame. Gives the degrees still to go.
    static float SteerTowards(Vector3 point)
    {
        using namespace Framework::MathHelper;
        constexpr float PixelsPerDegree = 2;
        const Vector3 wanted = point - View().Position();
        const Vector2 error{Math::DeltaAngle(HorizontalAngle(View().Forward()), HorizontalAngle(wanted)),
                            VerticalAngle(wanted) - VerticalAngle(View().Forward())};
        Input::Inject(InputEvent::MouseBy(glm::clamp(error * PixelsPerDegree, -30.0f, 30.0f)));
        return glm::length(error);
    }

    /// One frame's input of a player who shoots at whatever is nearest.
    static void Defend()
    {
        const Game::Actor* enemy = NearestEnemy();
        const bool onTarget = enemy && SteerTowards(enemy->FireTarget->Position()) < 2;
        if (onTarget != Input::IsHeld(Key::MouseLeft))
            Input::Inject(onTarget ? InputEvent::Press(Key::MouseLeft) : InputEvent::Release(Key::MouseLeft));
    }

    bool DefendUntil(const std::function<bool()>& condition, double seconds)
    {
        return RunUntil([&] { return condition() || (Defend(), false); }, seconds);
    }
};

}  // namespace Thalor
