#pragma once

#include "engine/input/Input.h"

namespace Thalor {
class Gunner;
}

namespace Thalor::Playtest {

/// Reaches for the battle items by their keys, as a player who watches the coins would: armour when badly hurt, the
/// cooler when the gun is hot and the enemy close, a barrel into a crowd, slow motion against the big ones and the
/// big shot at what the gunner is aiming at. One hand: one item at a time, with a pause between.
class Quartermaster {
public:
    explicit Quartermaster(const Gunner& gunner) : m_Gunner(gunner) {}

    /// Sends the input for the next frame.
    void Act();

private:
    void Press(Key key);

    const Gunner& m_Gunner;
    Key m_Held = Key::None;
    double m_ReleaseAt = 0;
    double m_FreeAt = 0;  ///< The hand is busy until then.
};

}  // namespace Thalor::Playtest
