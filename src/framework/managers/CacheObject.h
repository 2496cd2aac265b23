#pragma once

#include "engine/scene/Template.h"

namespace Thalor::Framework::Managers {

class CacheBehavior;
class CacheGroup;

/// The pool of one template. Code outside the pool goes through CacheManager.
class CacheObject {
public:
    static constexpr int DefaultSize = 10;

    Ref<Engine::Template> Template;
    int CacheSize = DefaultSize;  ///< Copies made at the start, and idle ones kept by Clean.
    bool Growable = true;         ///< Without it, a pool that has run dry takes back a copy that is in use.

    CacheObject() = default;
    CacheObject(Ref<Engine::Template> source, int cacheSize = DefaultSize, bool growable = true);

    const Ref<CacheGroup>& Group() const { return m_Group; }
    /// Counts up from 1 over the run; 0 before Initialize.
    int CacheId() const { return m_CacheId; }

    /// Makes the first copies. Throws std::runtime_error when the template has no CacheBehavior.
    void Initialize(CacheGroup& group);
    /// An inactive copy, now counted as in use: the one idle longest, if there is any.
    SceneObject& Next();
    /// Deactivates and queues the copy, and then raises its Cached event.
    void Free(SceneObject& objToFree);
    /// Destroys the idle copies beyond CacheSize, oldest first.
    void Clean();
    void Destroy();

private:
    CacheBehavior& Link(SceneObject& object) const;
    SceneObject& MakeCopy();
    SceneObject& TakeFree();
    SceneObject& TakeBack();
    void Shelve(SceneObject& copy) const;
    void RaiseCached(SceneObject& copy) const;

    Ref<CacheGroup> m_Group;
    int m_CacheId = 0;
    /// Oldest first. Unlike a deque, a vector allocates nothing as copies cycle through it.
    std::vector<Ref<SceneObject>> m_DeactiveObjects;
    std::vector<Ref<SceneObject>> m_Objects;  ///< Idle or in use.
    size_t m_FreeIndex = 0;
};

}  // namespace Thalor::Framework::Managers
