/*
 * Builds a key binding that starts out dirty, and lists its fields for storage, including the
 * index and the validity flag beside the three keys.
 */
#include "framework/core/settings/KeyMap.h"

namespace Thalor::Framework {

KeyMap::KeyMap(std::string name, Key primaryKey, Key secondaryKey)
    : PrimaryKey(primaryKey), SecondaryKey(secondaryKey), Name(std::move(name))
{
    SetDirty();
}

void KeyMap::ListFields(IO::FieldList& fields)
{
    fields("PrimaryKey", PrimaryKey);
    fields("SecondaryKey", SecondaryKey);
    fields("GamepadKey", GamepadKey);
    fields("Name", Name);
    fields("Index", Index);
    fields("IsValid", IsValid);
}

}  // namespace Thalor::Framework
