#pragma once

namespace Thalor::Framework {

struct CacheEventArgs {
    int CacheId = 0;  ///< Of the pool entry that the object belongs to.
};

}  // namespace Thalor::Framework
