/*
 * Builds the item tree from the scene's objects, hands the database down it and answers look-ups
 * by id or name. CollectChildren fills the two lists that the look-ups read. SetDatabase calls it
 * before going down a level, so the hand-down does not depend on each child's OnCreate having run.
 * Counts are not held here but read and written in the database under Id.
 */
#include "framework/managers/economy/Entity.h"

#include "engine/core/Strings.h"
#include "framework/managers/economy/Database.h"

namespace Thalor::Framework::Managers {
namespace {

bool Matches(const DbItem& item, int id)
{
    return item.Id == id;
}

bool Matches(const DbItem& item, std::string_view name)
{
    return Strings::EqualsIgnoringCase(item.GetObject().Name, name);
}

template <class Item, class Key>
Item* FindItem(const std::vector<Ref<Item>>& items, Key key)
{
    // The type of the key picks the Matches overload. An empty reference is tested for first,
    // because Matches needs a real item.
    const auto found =
        std::ranges::find_if(items, [key](const Ref<Item>& item) { return item && Matches(*item, key); });
    return found == items.end() ? nullptr : found->Get();
}

}  // namespace

void Entity::OnCreate()
{
    CollectChildren();
}

void Entity::CollectChildren()
{
    // The flag stays set after the first call, so OnCreate and SetDatabase can come in either
    // order without listing a child twice.
    if (std::exchange(m_HasCollected, true))
        return;
    for (const SceneObject* child : GetObject().Children()) {
        if (auto* upgrade = child->Get<EntityUpgrade>())
            m_Upgrades.emplace_back(upgrade);
        if (auto* entity = child->Get<Entity>())
            m_Entities.emplace_back(entity);
    }
}

void Entity::SetDatabase(Database& database)
{
    DbItem::SetDatabase(database);
    CollectChildren();
    for (const Ref<Entity>& entity : m_Entities)
        entity->SetDatabase(database);
    for (const Ref<EntityUpgrade>& upgrade : m_Upgrades)
        upgrade->SetDatabase(database);
}

int Entity::Count() const
{
    return GetDatabase() ? GetDatabase()->GetEntityCount(Id) : 0;
}

void Entity::SetCount(int count)
{
    // Clamped because SetEntityCount throws on a negative count. Unlike Count, this has no
    // fallback and needs the database to be set.
    GetDatabase()->SetEntityCount(Id, std::max(count, 0));
}

void Entity::Add(int count)
{
    GetDatabase()->AddEntity(Id, count);
}

EntityUpgrade* Entity::GetUpgrade(std::string_view name) const
{
    return FindItem(m_Upgrades, name);
}

EntityUpgrade* Entity::GetUpgrade(int id) const
{
    return FindItem(m_Upgrades, id);
}

Entity* Entity::GetEntity(std::string_view name) const
{
    return FindItem(m_Entities, name);
}

Entity* Entity::GetEntity(int id) const
{
    return FindItem(m_Entities, id);
}

Entity* Entity::GetEntityInChildren(int id) const
{
    if (Entity* found = GetEntity(id))
        return found;
    // Each branch is searched to its full depth before the next, so a deep match in an early
    // branch wins over a shallower one in a later branch.
    for (const Ref<Entity>& child : m_Entities) {
        if (Entity* found = child ? child->GetEntityInChildren(id) : nullptr)
            return found;
    }
    return nullptr;
}

}  // namespace Thalor::Framework::Managers
