#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"

#include <string>

namespace Thalor::Framework::TouchInput {

/// Keys that count as one button of a Move. It converts to its bit, so buttons combine with `|`.
class InputButton {
public:
    int32_t Value() const { return m_Value; }
    operator int32_t() const { return m_Value; }
    const std::string& Name() const { return m_Name; }
    const std::vector<Key>& Keys() const { return m_Keys; }

    /// Whether any of its keys went down in this frame.
    bool IsPressed() const;

private:
    friend class InputManager;

    InputButton(std::string name, std::vector<Key> keys);

    static inline RunWide<int> s_ValueGenerator;

    int32_t m_Value;
    std::string m_Name;
    std::vector<Key> m_Keys;
};

/// A series of presses, such as a fighting game's special move.
class Move : public Object {
public:
    bool IsSubMove = false;  ///< Performing it leaves the presses for a longer move to build on.

    Event<Move&> Perform;

    /// Each entry, oldest first, is the buttons that are pressed together. Throws std::invalid_argument for none.
    Move(std::string name, std::vector<int32_t> sequence);

    const std::string& Name() const { return m_Name; }
    const std::vector<int32_t>& Sequence() const { return m_Sequence; }

private:
    std::string m_Name;
    std::vector<int32_t> m_Sequence;
};

}  // namespace Thalor::Framework::TouchInput
