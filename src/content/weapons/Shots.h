#pragma once

#include "content/effects/Effects.h"

namespace Thalor::Engine {
class LineRenderer;
}

/// What the player's weapons send out, and what it does where it lands. Every template here can be pooled.
namespace Thalor::Content::Shots {

enum class Flight : uint8_t {
    Straight,
    Thrown,
    Beam,  ///< Hits as it is fired.
};

/// What a shot leaves in the air.
enum class Wake : uint8_t { Streak, Tracer, Smoke, Fire };

struct Style {
    Shots::Flight Flight = Flight::Straight;
    float Speed = 0;  ///< Metres a second; the most that a throw can have.
    Shots::Wake Wake = Wake::Streak;
    Color Tint = Color::White;
    float Width = 0.05f;    ///< Of the wake or the beam.
    float BlastRadius = 0;  ///< 0 for a shot that hurts only what it hits.
};

/// `name` is that of the bullet's model, such as "CannonGolden". `blastDamage` is dealt on top of a direct hit.
Template& Define(const std::string& name, const Style& style, float blastDamage);
/// Its blast has the damage of the selected weapon's big bullet.
Template& DefineBig(const std::string& name, const Style& style);
/// One for each upgrade level, where the catalogue looks for them. Throws DataError for bad tuning.
void DefineBarrels();

/// Gives the object the line of a beam.
LineRenderer& AddBeamLine(SceneObject& object, const Style& style);

}  // namespace Thalor::Content::Shots
