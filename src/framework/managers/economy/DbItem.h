#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Managers {

class Database;

/// A node of the economy's item tree. Nodes only describe: whatever changes in play is kept by the Database, under
/// the node's id.
class DbItem : public Component {
public:
    int Id = -1;  ///< Unique among the entities of one database, and among its upgrades.

    /// Empty until the database has handed itself down its tree.
    const Ref<Database>& GetDatabase() const { return m_Database; }
    virtual void SetDatabase(Database& database);

    /// The objects' names from the top of the item's tree down to it: "Database/Weapons/Catapult". Empty for null.
    static std::string GetPath(const DbItem* item);

private:
    Ref<Database> m_Database;
};

}  // namespace Thalor::Framework::Managers
