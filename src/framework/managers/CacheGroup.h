#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/managers/CacheObject.h"

namespace Thalor::Framework::Managers {

/// Declares pools in a scene. Their copies, idle or in use, go when the group does.
///
///     object.Add<CacheGroup>().Caches = {{arrow, 20}, {sparks, 8}};
class CacheGroup : public DynamicBehaviour {
public:
    bool InitializeOnAwake = true;
    bool MakeAsChild = true;          ///< Copies are children of the group's object.
    float CleanInterval = 60;         ///< Seconds of game time between trims of idle copies; 0 or less for never.
    std::vector<CacheObject> Caches;  ///< Complete before OnCreate.

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    TimeWatch m_CleanTW;
};

}  // namespace Thalor::Framework::Managers
