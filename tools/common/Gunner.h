#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Thalor::Game {
class Actor;
class Player;
}  // namespace Thalor::Game

namespace Thalor {

/// The limits of a hand on a mouse. The defaults are those of a fair player.
struct Skill {
    float ReactionTime = 0.3f;  ///< Seconds from a new target to the first move, on average.
    float TurnSpeed = 160;      ///< Degrees a second, at most.
    float Agility = 10;         ///< The share of what is left of a turn that the hand makes in a second.
    float Tremor = 0.7f;        ///< Degrees by which the aim wanders.
    bool LeadsTargets = true;   ///< Aims ahead of a moving target, by the time that a shot takes to reach it.
    float LeadError = 0.3f;     ///< The share by which a target's movement is misjudged, at most.
    float Range = 55;           ///< Metres beyond which it holds its fire.
};

/// Someone who has just picked up the game, and perhaps a mouse: it sees a new target late, turns slowly and settles
/// on it slower still, and shoots where the enemy is rather than where it is going.
inline constexpr Skill Novice{
    // A choice between several moving targets takes an untrained person about half a second, twice a simple reaction.
    .ReactionTime = 0.5f,
    // A quarter turn in a second: the sweep of a hand that has not yet learnt how far the mouse must go.
    .TurnSpeed = 90,
    // It closes in on a target in ever smaller corrections: a 20 degree turn comes within a man's width at 30 metres
    // in about 0.7 s, where a fair player's takes 0.3 s.
    .Agility = 4,
    // A few degrees: at 30 metres the sight wanders more than a metre either side of a man.
    .Tremor = 2.5f,
    // Leading a target is learnt; at first the sight follows the body.
    .LeadsTargets = false,
    .LeadError = 0,
};

/// Aims and fires the main gun with the mouse, as a person would: late, at a limited speed and never quite true. It
/// has dice of its own, so that it takes nothing from the game's.
class Gunner {
public:
    explicit Gunner(Skill skill = {});

    /// Sends the input for the next frame.
    void Act();
    /// Empty while it has none.
    const Ref<Game::Actor>& Target() const { return m_Target; }

private:
    void ChooseTarget();
    void WatchTarget();
    /// Where to lay the sight, so that a shot and the target meet.
    Vector3 AimPoint(const Game::Player& player) const;
    /// Gives the degrees that were left to go.
    float SteerTowards(const Game::Player& player, Vector3 point);
    void LetHandWander();
    bool MustCool(const Game::Player& player);

    Skill m_Skill;
    RandomGenerator m_Dice;
    Ref<Game::Actor> m_Target;
    Vector3 m_LastSeen{0};
    Vector3 m_Velocity{0};
    float m_LeadFactor = 1;
    Vector2 m_Wander{0};  ///< Degrees.
    double m_ReactsAt = 0;
    double m_LooksRoundAt = 0;
    double m_WandersAt = 0;
    bool m_IsCooling = false;
};

}  // namespace Thalor
