#pragma once

#include "framework/managers/economy/Entity.h"

namespace Thalor::Game {

// The economy's words are the game's own too.
using Framework::Managers::CurrencyType;
using Framework::Managers::Entity;
using Framework::Managers::EntityUpgrade;
using Framework::Managers::Price;

/// Something that an experience meter can pay out.
class IXpValue {
public:
    /// The experience that one unit is worth.
    virtual int ValueInXp() const = 0;

protected:
    ~IXpValue() = default;
};

/// Something that the player is offered by name, from a certain level on.
class GameEntity : public Entity {
public:
    int UnlockLevel = 1;
    std::string NameKey;
    std::string DescKey;

    std::string GetName() const;
    std::string GetDescription() const;
};

/// The child named "Upgrade", which items and challenges have. Throws std::logic_error when there is none.
EntityUpgrade& UpgradeOf(const Entity& entity);

}  // namespace Thalor::Game
