#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Managers {

class CacheGroup;

/// Ties a pooled template and each of its copies to their pool entry. Every pooled template needs one; the pool writes
/// the fields.
class CacheBehavior : public Component {
public:
    int CacheId = 0;
    bool IsCached = false;  ///< The object is idle in its pool.
    Ref<CacheGroup> Group;
};

}  // namespace Thalor::Framework::Managers
