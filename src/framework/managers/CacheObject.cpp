#include "framework/managers/CacheObject.h"

#include "framework/core/EventManager.h"
#include "framework/managers/CacheBehavior.h"
#include "framework/managers/CacheGroup.h"

namespace Thalor::Framework::Managers {
namespace {

RunWide<int> s_CacheIdGenerator{1};

/// A copy can be destroyed behind the pool's back, with its scene or with a parent.
bool IsGone(const Ref<SceneObject>& copy)
{
    return !copy || copy->IsDoomed();
}

Ref<SceneObject> PopFront(std::vector<Ref<SceneObject>>& queue)
{
    const Ref<SceneObject> front = queue.front();
    queue.erase(queue.begin());
    return front;
}

}  // namespace

CacheObject::CacheObject(Ref<Engine::Template> source, int cacheSize, bool growable)
    : Template(source), CacheSize(cacheSize), Growable(growable)
{}

void CacheObject::Initialize(CacheGroup& group)
{
    m_Group = group;
    m_CacheId = (*s_CacheIdGenerator)++;
    Link(Template->Prototype());
    CacheSize = std::max(CacheSize, 1);
    m_DeactiveObjects.reserve(CacheSize);
    m_Objects.reserve(CacheSize);
    for (int i = 0; i < CacheSize; ++i)
        m_DeactiveObjects.push_back(MakeCopy());
}

SceneObject& CacheObject::Next()
{
    SceneObject& copy = TakeFree();
    Link(copy).IsCached = false;
    return copy;
}

void CacheObject::Free(SceneObject& objToFree)
{
    Link(objToFree).IsCached = true;
    Shelve(objToFree);
    m_DeactiveObjects.push_back(objToFree);
    RaiseCached(objToFree);
}

void CacheObject::Clean()
{
    std::erase_if(m_DeactiveObjects, IsGone);
    while (std::ssize(m_DeactiveObjects) > std::max(CacheSize, 0))
        PopFront(m_DeactiveObjects)->Destroy();
    std::erase_if(m_Objects, IsGone);
}

void CacheObject::Destroy()
{
    for (const Ref<SceneObject>& copy : m_Objects)
        if (copy)
            copy->Destroy();
}

CacheBehavior& CacheObject::Link(SceneObject& object) const
{
    auto* link = object.Get<CacheBehavior>();
    if (!link)
        throw std::runtime_error("The template set for the pool has no CacheBehavior component: " + object.Name);
    link->CacheId = m_CacheId;
    link->Group = m_Group;
    return *link;
}

/// The copy wakes up once, as any instance does, and then hears Cached as if it had just been returned.
SceneObject& CacheObject::MakeCopy()
{
    SceneObject& copy = SceneObject::Create(std::string(Template->Name()), [this](SceneObject& object) {
        Template->BuildInto(object);
        Link(object).IsCached = true;
    });
    m_Objects.push_back(copy);
    Shelve(copy);
    RaiseCached(copy);
    return copy;
}

SceneObject& CacheObject::TakeFree()
{
    while (!m_DeactiveObjects.empty())
        if (const Ref<SceneObject> copy = PopFront(m_DeactiveObjects); !IsGone(copy))
            return *copy;
    std::erase_if(m_Objects, IsGone);
    return Growable || std::ssize(m_Objects) < std::max(CacheSize, 1) ? MakeCopy() : TakeBack();
}

/// Prefers a copy that its user has switched off; failing that, takes the copies in turn.
SceneObject& CacheObject::TakeBack()
{
    const auto unused = std::ranges::find_if(m_Objects, [](const auto& copy) { return !copy->IsActive(); });
    if (unused != m_Objects.end())
        return **unused;
    SceneObject& copy = *m_Objects[m_FreeIndex++ % m_Objects.size()];
    // Counted as idle meanwhile, so that a component that returns its object when disabled cannot queue it.
    Link(copy).IsCached = true;
    copy.SetActive(false);
    return copy;
}

void CacheObject::Shelve(SceneObject& copy) const
{
    copy.SetActive(false);
    if (m_Group->MakeAsChild && copy.Parent() != &m_Group->GetObject())
        copy.SetParent(&m_Group->GetObject());
}

void CacheObject::RaiseCached(SceneObject& copy) const
{
    if (const auto* events = copy.Get<EventManager>())
        events->RaiseCached(nullptr, {m_CacheId});
}

}  // namespace Thalor::Framework::Managers
