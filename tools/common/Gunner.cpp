/*
 * Plays the main player's gun through injected mouse input, within the limits set by a Skill. Each
 * Act first tracks the present target and drops it if dead, then picks a new one if due; once the
 * reaction time is over it lets the aim wander, works out a lead point, turns towards it and
 * decides on the trigger. The order matters: the choice must know that a target has died, and the
 * aim needs this frame's velocity. That velocity is the movement since the last call divided by
 * the frame's time, so Act belongs once in each frame.
 */
#include "common/Gunner.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/settings/Settings.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/Layers.h"

namespace Thalor {

using namespace Framework;
using Game::Actor;
using Game::Player;

namespace {

// Seconds.
constexpr double LookRoundInterval = 0.5;
constexpr double WanderInterval = 0.35;

constexpr float Attentiveness = 5;       ///< Likewise for noticing a change in the target's speed.
constexpr float MetresPerDegree = 0.1f;  ///< How much nearer an enemy must be to be worth a turn.
constexpr float Loyalty = 0.7f;          ///< The present target counts as this much nearer.
constexpr float HiddenPenalty = 1000;
constexpr float BodyRadius = 0.7f;  ///< Metres.
constexpr float TooHot = 0.92f;
constexpr float CoolEnough = 0.5f;

const Transform& Eye()
{
    return Camera::Main()->GetTransform();
}

/// Degrees to the right and up.
Vector2 TurnTo(Vector3 point)
{
    using namespace MathHelper;
    const Vector3 wanted = point - Eye().Position();
    return {Math::DeltaAngle(HorizontalAngle(Eye().Forward()), HorizontalAngle(wanted)),
            VerticalAngle(wanted) - VerticalAngle(Eye().Forward())};
}

bool IsInPlainView(const Actor& enemy)
{
    return !Physics::Linecast(Eye().Position(), enemy.FireTarget->Position(), Game::Layers::GroundAndCollision,
                              QueryTriggers::Ignore);
}

bool IsOnScreen(const Actor& enemy)
{
    const Vector3 point = Camera::Main()->WorldToViewportPoint(enemy.FireTarget->Position());
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

/// The lower, the more urgent.
float CostOf(const Actor& enemy, bool byDistance)
{
    const Vector3 place = enemy.FireTarget->Position();
    // By distance, an enemy at 20 metres that needs a 90 degree turn costs 20 + 9 = 29 and goes
    // before one straight ahead at 30.
    const float turn = byDistance ? std::abs(TurnTo(place).x) * MetresPerDegree : glm::length(TurnTo(place));
    return (byDistance ? glm::distance(place, Eye().Position()) : 0) + turn +
           (IsInPlainView(enemy) ? 0 : HiddenPenalty);
}

float FlightTime(const Weapons::WeaponProjectile& shot, float distance)
{
    if (shot.HitAtSpawn)
        return 0;
    if (shot.Type != Weapons::ProjectileType::Curve)
        return distance / shot.InitialSpeed;
    // Time of a throw that lands at the height it left, in which the launch speed cancels out. 20
    // metres at a tangent of 1 under a gravity of -9.81 take about 2 s.
    return std::sqrt(2 * distance * shot.CurveParams.TangentThrowAngle() / -Physics::Gravity.y);
}

/// Takes effect in the next frame.
void HoldFire(bool down)
{
    if (Input::IsHeld(Key::MouseLeft) != down)
        Input::Inject(down ? InputEvent::Press(Key::MouseLeft) : InputEvent::Release(Key::MouseLeft));
}

float DegreesPerPixel(const Player& player)
{
    return Global::Instance()->GetSettings().MouseSensitivity * player.RotationFactor * player.FpsRotationFactor;
}

}  // namespace

// The complement sets these dice apart from any seeded with the option itself; with no seed given
// the value is still fixed, so the dice start alike in each run.
Gunner::Gunner(Skill skill) : m_Skill(skill), m_Dice(~Application::Options().Seed.value_or(0)) {}

void Gunner::Act()
{
    const Ref<Player> player = Game::ActorManager::MainPlayer();
    const bool hasControl = player && !player->IsDead() && Input::IsMouseCaptured();
    if (hasControl) {
        WatchTarget();
        ChooseTarget();
    }
    if (!hasControl || !m_Target || Time::RealNow() < m_ReactsAt)
        return m_Skill.HoldsTrigger ? void() : HoldFire(false);

    LetHandWander();
    const Vector3 point = AimPoint(*player);
    const float distance = glm::distance(point, Eye().Position());
    // At 30 metres half a body spans about 1.3 degrees, so a tremor of 0.7 allows 2 degrees,
    // before FireCone widens it.
    const float nearEnough = m_Skill.Tremor + std::atan2(BodyRadius, distance) * Math::RadToDeg;
    const bool isOnTarget = SteerTowards(*player, point) < nearEnough * m_Skill.FireCone;
    // Asked on each pass rather than within the condition below, since the call also updates the
    // cooling state.
    const bool mustCool = MustCool(*player);
    if (!m_Skill.HoldsTrigger)
        HoldFire(isOnTarget && !mustCool && distance < m_Skill.Range && IsInPlainView(*m_Target));
}

void Gunner::WatchTarget()
{
    if (m_Target && m_Target->GetHealth()->IsDead())
        m_Target = nullptr;
    // With no game time passed there is no speed to measure, and the division below would be by
    // zero.
    if (!m_Target || Time::Delta() == 0)
        return;
    const Vector3 place = m_Target->FireTarget->Position();
    m_Velocity = Math::Lerp(m_Velocity, (place - m_LastSeen) / Time::Delta(), Attentiveness * Time::Delta());
    m_LastSeen = place;
}

void Gunner::ChooseTarget()
{
    // One that keeps to its target looks round only when that is gone from the screen.
    const bool keepsTarget = !m_Skill.PicksNearest && m_Target && (m_Skill.SeesAround || IsOnScreen(*m_Target));
    if (m_Target && (Time::RealNow() < m_LooksRoundAt || keepsTarget))
        return;
    m_LooksRoundAt = Time::RealNow() + LookRoundInterval;

    Ref<Actor> best = Nearest(!m_Skill.SeesAround);
    const bool mustSearch = !best && !m_Skill.SeesAround;
    if (mustSearch)
        best = Nearest(false);
    if (!best || best == m_Target)
        return;
    m_Target = best;
    m_LastSeen = best->FireTarget->Position();
    m_Velocity = Vector3(0);
    // Drawn once per target, so the misjudgement stays steady instead of shaking the aim: an error
    // of 0.3 gives a factor from 0.7 to 1.3.
    m_LeadFactor = m_Skill.LeadsTargets ? 1 + m_Dice.Range(-m_Skill.LeadError, m_Skill.LeadError) : 0;
    m_ReactsAt =
        Time::RealNow() + m_Skill.ReactionTime * m_Dice.Range(0.7f, 1.3f) + (mustSearch ? m_Skill.SearchTime : 0);
}

Ref<Actor> Gunner::Nearest(bool onScreenOnly) const
{
    Ref<Actor> best;
    float lowest = Math::Infinity;
    for (const Ref<Actor>& enemy : Game::ActorManager::AliveEnemies()) {
        if (onScreenOnly && !IsOnScreen(*enemy))
            continue;
        // A present target costing 28 counts as 19.6, so a rival must beat that. A hidden one
        // still keeps 700 of its penalty and loses to a near enemy in view.
        const float cost = CostOf(*enemy, m_Skill.PicksNearest) * (enemy == m_Target ? Loyalty : 1);
        if (cost < lowest) {
            lowest = cost;
            best = enemy;
        }
    }
    return best;
}

Vector3 Gunner::AimPoint(const Player& player) const
{
    const Weapons::WeaponProjectile& shot = player.WP->SelectedProjectile();
    const Vector3 place = m_Target->FireTarget->Position();
    const float flight = FlightTime(shot, glm::distance(place, Eye().Position()));
    Vector3 point = place + m_Velocity * flight * m_LeadFactor;
    // A throw drops onto whatever the sight rests on, so it is laid on the spot that the feet will have reached.
    if (shot.Type == Weapons::ProjectileType::Curve)
        point.y = m_Target->GetTransform().Position().y;
    return point;
}

float Gunner::SteerTowards(const Player& player, Vector3 point)
{
    const Vector2 turn = TurnTo(point) + m_Wander;
    const float left = glm::length(turn);
    if (left > 0) {
        // The speed falls with what is left, so the turn eases in: with an agility of 10 and a
        // limit of 160, 30 degrees left go at 160 a second and 5 at 50.
        const float step = std::min(left * m_Skill.Agility, m_Skill.TurnSpeed) * Time::RealDelta();
        Input::Inject(InputEvent::MouseBy(turn / left * step / DegreesPerPixel(player)));
    }
    return left;
}

void Gunner::LetHandWander()
{
    if (Time::RealNow() < m_WandersAt)
        return;
    m_WandersAt = Time::RealNow() + WanderInterval;
    m_Wander = m_Dice.InsideUnitCircle() * m_Skill.Tremor;
}

bool Gunner::MustCool(const Player& player)
{
    // Two thresholds keep the trigger from fluttering: at 0.7 a gun that is heating up goes on
    // firing, while one that is cooling waits until it is down to 0.5.
    return m_IsCooling = m_Skill.WatchesHeat && player.WP->HotPercent() > (m_IsCooling ? CoolEnough : TooHot);
}

}  // namespace Thalor
