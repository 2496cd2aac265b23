/*
 * Gives each button a bit of its own and checks that a move has at least one press.
 */
#include "framework/input/Move.h"

#include "engine/input/Input.h"

namespace Thalor::Framework::TouchInput {

namespace {

constexpr int MaxButtons = 32;

}  // namespace

InputButton::InputButton(std::string name, std::vector<Key> keys) : m_Name(std::move(name)), m_Keys(std::move(keys))
{
    if (s_ValueGenerator >= MaxButtons)
        throw std::logic_error("Can not create more than 32 buttons");
    // The count picks the bit: 0 gives 1 and 3 gives 8. The unsigned shift lets the 32nd button
    // take the sign bit.
    m_Value = int32_t(1u << (*s_ValueGenerator)++);
}

bool InputButton::IsPressed() const
{
    return std::ranges::any_of(m_Keys, Input::WentDown);
}

Move::Move(std::string name, std::vector<int32_t> sequence) : m_Name(std::move(name)), m_Sequence(std::move(sequence))
{
    if (m_Sequence.empty())
        throw std::invalid_argument("A move needs at least one press");
}

}  // namespace Thalor::Framework::TouchInput
