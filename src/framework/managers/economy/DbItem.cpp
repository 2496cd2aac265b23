/*
 * Links an item to its database and builds its path by recursion through parent objects, ending at
 * the first object whose parent is missing or holds no DbItem.
 */
#include "framework/managers/economy/DbItem.h"

#include "framework/managers/economy/Database.h"

namespace Thalor::Framework::Managers {

void DbItem::SetDatabase(Database& database)
{
    m_Database = database;
}

std::string DbItem::GetPath(const DbItem* item)
{
    if (!item)
        return {};
    const SceneObject& object = item->GetObject();
    const DbItem* parent = object.Parent() ? object.Parent()->Get<DbItem>() : nullptr;
    return parent ? GetPath(parent) + "/" + object.Name : object.Name;
}

}  // namespace Thalor::Framework::Managers
