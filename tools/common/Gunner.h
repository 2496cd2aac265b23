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
    bool SeesAround = true;     ///< Knows where every enemy is, on the screen or not, from the map and their sounds.
    float SearchTime = 0;       ///< Seconds it takes to find an enemy that is off the screen, on top of the reaction.
    bool PicksNearest = true;   ///< Takes the nearest enemy first; otherwise the one nearest the sight, and keeps it.
    float FireCone = 1;         ///< Fires once the sight is within this many times its settled reach of the target.
    bool WatchesHeat = true;    ///< Lets the gun cool before it overheats.
    /// Presses the left button once the battle is in its hands, keeps it down to the end, and only aims.
    bool HoldsTrigger = false;
};

/// Someone who has just picked up the game, and perhaps a mouse: it sees a new target late, turns slowly and settles
/// on it slower still, and shoots where the enemy is rather than where it is going.
inline constexpr Skill Novice{
    // A choice between several moving targets takes an untrained person about half a second, twice a simple reaction.
    .ReactionTime = 0.5f,
    // A quarter turn in a second: the sweep of a hand that has not yet learnt how far the mouse must go.
    .TurnSpeed = 90,
    // It closes in on a target in ever smaller corrections, as Fitts' law has it: at the 3 bits a second of someone
    // new to turning a view with a mouse (a desktop pointer reaches 4 to 5), a 20 degree turn comes within a man's
    // width at 30 metres in about 1.3 s, where a fair player's takes 0.3 s.
    .Agility = 2,
    // A few degrees: at 30 metres the sight wanders more than a metre either side of a man.
    .Tremor = 2.5f,
    // Leading a target is learnt; at first the sight follows the body.
    .LeadsTargets = false,
    .LeadError = 0,
    // It does not yet know the reach of the gun, and shoots at whatever it can see.
    .Range = 80,
    // It knows only what is on the screen: the map in a corner and the sound of an enemy behind are not yet read.
    .SeesAround = false,
    // When the screen is empty, a look to the map and back and a decision which way to turn: two glances of about
    // a third of a second and a choice.
    .SearchTime = 1,
    // Attention narrows under a new load: its eyes stay on the enemy it is fighting, and the next one is the one that
    // they fall on, the nearest the sight, not the nearest threat.
    .PicksNearest = false,
    // Beginners trade accuracy for speed: it lets fly once the sight is within twice the spread that it settles to.
    .FireCone = 2,
    // The heat gauge is one more thing on the screen that it has not yet learnt to read, so it fires until the gun
    // stops.
    .WatchesHeat = false,
    // The fire lesson says to hold the button, and a newcomer does, through every lesson and pause.
    .HoldsTrigger = true,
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
    bool HoldsTrigger() const { return m_Skill.HoldsTrigger; }

private:
    void ChooseTarget();
    /// The most urgent of the living, or of those on the screen; empty when there is none.
    Ref<Game::Actor> Nearest(bool onScreenOnly) const;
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
