#pragma once

#include "framework/managers/economy/EntityUpgrade.h"

namespace Thalor::Framework::Managers {

/// Something that can be bought, unlocked or counted. The entities and upgrades on its object's direct children are
/// collected once, when it is created or gets its database; later additions are not seen.
class Entity : public DbItem {
public:
    void SetDatabase(Database& database) override;

    /// 0 without a database.
    int Count() const;
    /// A negative count is stored as 0.
    void SetCount(int count);
    void Add(int count);

    // The first direct child that matches, or null. Names are those of the objects, in any letter case.
    EntityUpgrade* GetUpgrade(std::string_view name) const;
    EntityUpgrade* GetUpgrade(int id) const;
    Entity* GetEntity(std::string_view name) const;
    Entity* GetEntity(int id) const;
    /// At any depth, direct children first. This entity itself is not tested.
    Entity* GetEntityInChildren(int id) const;

    const std::vector<Ref<EntityUpgrade>>& GetUpgrades() const { return m_Upgrades; }
    const std::vector<Ref<Entity>>& GetEntities() const { return m_Entities; }

protected:
    void OnCreate() override;

private:
    void CollectChildren();

    std::vector<Ref<Entity>> m_Entities;
    std::vector<Ref<EntityUpgrade>> m_Upgrades;
    bool m_HasCollected = false;
};

}  // namespace Thalor::Framework::Managers
