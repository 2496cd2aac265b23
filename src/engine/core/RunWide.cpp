/*
 * Resets each registered RunState, from the last constructed to the first.
 */
#include "engine/core/RunWide.h"

namespace Thalor::Engine {

void RunState::ResetAll()
{
    for (RunState* state = s_First; state; state = state->m_Next)
        state->ResetForNextRun();
}

}  // namespace Thalor::Engine
