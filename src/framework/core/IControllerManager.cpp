/*
 * Takes a dying manager off Global's list of bare pointers.
 */
#include "framework/core/IControllerManager.h"

#include "framework/core/Global.h"

namespace Thalor::Framework {

IControllerManager::~IControllerManager()
{
    Global::UnRegister(this);
}

}  // namespace Thalor::Framework
