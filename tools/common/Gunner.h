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
    float Tremor = 0.7f;        ///< Degrees by which the aim wanders.
    float LeadError = 0.3f;     ///< The share by which a target's movement is misjudged, at most.
    float Range = 55;           ///< Metres beyond which it holds its fire.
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
