/*
 * Gives each object a slot and generation that tell whether it still lives. Destruction raises the
 * slot's generation before freeing the slot, so old handles stay dead when it is reused.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"

namespace Thalor::Engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> Generations{0};
    std::vector<uint32_t> Free;
};

/// Never destroyed, because objects and Refs in static storage may outlive any other static.
SlotTable& Slots()
{
    static union Immortal {
        Immortal() : Table() {}
        ~Immortal() {}
        SlotTable Table;
    } immortal;
    return immortal.Table;
}

}  // namespace

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.Free.empty()) {
        m_Handle.Slot = uint32_t(slots.Generations.size());
        slots.Generations.push_back(0);
        // push_back may move the array, so the pointer that IsAlive reads must follow.
        Handle::s_Generations = slots.Generations.data();
    } else {
        m_Handle.Slot = slots.Free.back();
        slots.Free.pop_back();
    }
    m_Handle.Generation = slots.Generations[m_Handle.Slot];
}

Object::~Object()
{
    Expire();
    Slots().Free.push_back(m_Handle.Slot);
}

void Object::Expire()
{
    // Bumping again after an early Expire is harmless, as old handles already mismatch.
    ++Handle::s_Generations[m_Handle.Slot];
}

void ThrowEmptyRef()
{
    throw std::logic_error("Use of an empty reference");
}

}  // namespace Thalor::Engine
