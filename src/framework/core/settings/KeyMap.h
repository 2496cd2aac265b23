#pragma once

#include "engine/input/Key.h"
#include "framework/io/Record.h"

namespace Thalor::Framework {

/// Binds a named action to up to three keys.
class KeyMap : public IO::SavableRecord {
public:
    using Slot = IO::Tracked<Key, IO::MarkDirty::OnEveryWrite>;

    Slot PrimaryKey;
    Slot SecondaryKey;
    Slot GamepadKey;
    IO::Tracked<std::string> Name;
    IO::Tracked<int32_t> Index;  ///< Its place in the settings' list.
    IO::Tracked<bool> IsValid;   ///< Set by validation; no other map can be rebound.

    KeyMap() = default;
    KeyMap(std::string name, Key primaryKey, Key secondaryKey = Key::None);

    static KeyMap CreateKeyMap() { return {}; }

protected:
    void ListFields(IO::FieldList& fields) override;
};

}  // namespace Thalor::Framework
