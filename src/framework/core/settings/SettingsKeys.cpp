/*
 * Keeps the list of key bindings in step with fixed defaults, tests bindings against the input
 * state and rebinds single slots. ValidateKeys rebuilds the list in the order of CreateInputKeys
 * and numbers its entries. ChangeKey finds an entry by name but edits it through that number, so
 * validation has to come before rebinding.
 */
#include "framework/core/settings/Settings.h"

#include "engine/input/Input.h"

namespace Thalor::Framework {
namespace {

// Of two entries with the same name the first wins. The pointer leads into `maps` and must not
// outlive a change to that vector.
const KeyMap* FindByName(const std::vector<KeyMap>& maps, std::string_view name)
{
    const auto found = std::ranges::find_if(maps, [&](const KeyMap& map) { return *map.Name == name; });
    return found != maps.end() ? &*found : nullptr;
}

bool AnyKey(const KeyMap& map, bool (*test)(Key))
{
    return test(map.PrimaryKey) || test(map.SecondaryKey) || test(map.GamepadKey);
}

void Unbind(std::vector<KeyMap>& maps, Key key)
{
    for (KeyMap& map : maps)
        for (KeyMap::Slot* slot : {&map.PrimaryKey, &map.SecondaryKey, &map.GamepadKey})
            if (*slot == key)
                *slot = Key::None;
}

}  // namespace

std::vector<KeyMap> Settings::CreateInputKeys() const
{
    return {
        {"Horizontal+", Key::A},
        {"Horizontal-", Key::D},
        {"Vertical+", Key::W},
        {"Vertical-", Key::S},
        {"Fire1", Key::MouseLeft, Key::LeftControl},
        {"Fire2", Key::MouseRight, Key::LeftAlt},
        {"Fire3", Key::MouseMiddle, Key::LeftCommand},
        {"Jump", Key::Space},
        {"Action", Key::E},
        {"Crouch", Key::C},
    };
}

void Settings::ValidateKeys()
{
    // Built aside because the loop still reads Keys. Stored bindings survive, missing ones take
    // the default, and stored names that CreateInputKeys lacks are dropped.
    std::vector<KeyMap> validated;
    for (const KeyMap& fallback : CreateInputKeys()) {
        const KeyMap* stored = FindByName(Keys, *fallback.Name);
        KeyMap& map = validated.emplace_back(stored ? *stored : fallback);
        // The entry is already in the list, so the first one gets 0.
        map.Index = int32_t(validated.size()) - 1;
        map.IsValid = true;
    }
    Keys.Untracked() = std::move(validated);
}

const std::vector<KeyMap>& Settings::GetKeys() const
{
    if (Keys->empty())
        throw std::logic_error("Keys are invalid");
    return Keys;
}

KeyMap Settings::GetKey(std::string_view name) const
{
    const KeyMap* found = FindByName(Keys, name);
    return found ? *found : KeyMap();
}

KeyMap Settings::GetKey(int index) const
{
    // An index outside a filled list throws std::out_of_range.
    return Keys->empty() ? KeyMap() : Keys->at(index);
}

bool Settings::IsKey(const KeyMap& map)
{
    return AnyKey(map, Input::IsHeld);
}

bool Settings::IsKeyDown(const KeyMap& map)
{
    return AnyKey(map, Input::WentDown);
}

bool Settings::IsKeyUp(const KeyMap& map)
{
    return AnyKey(map, Input::WentUp);
}

bool Settings::ChangePrimaryKey(std::string_view keyName, Key primaryKey, bool ignoreConflict)
{
    return ChangeKey(keyName, &KeyMap::PrimaryKey, primaryKey, ignoreConflict);
}

bool Settings::ChangeSecondaryKey(std::string_view keyName, Key secondaryKey, bool ignoreConflict)
{
    return ChangeKey(keyName, &KeyMap::SecondaryKey, secondaryKey, ignoreConflict);
}

bool Settings::ChangeGamepadKey(std::string_view keyName, Key gamepadKey, bool ignoreConflict)
{
    return ChangeKey(keyName, &KeyMap::GamepadKey, gamepadKey, ignoreConflict);
}

bool Settings::ChangeKey(std::string_view keyName, KeyMap::Slot KeyMap::*slot, Key key, bool ignoreConflict)
{
    const KeyMap* found = FindByName(Keys, keyName);
    if (!found || !found->IsValid)
        return false;
    KeyMap& map = Keys.Untracked().at(found->Index);
    // A key in use elsewhere is taken from its old slots, not refused. This must precede the
    // assignment, or it would clear the slot just set.
    if (!ignoreConflict)
        Unbind(Keys.Untracked(), key);
    map.*slot = key;
    return true;
}

}  // namespace Thalor::Framework
