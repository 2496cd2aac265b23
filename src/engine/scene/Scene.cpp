/*
 * Keeps a scene's ownership of its roots and passes registering, loading, unloading and activating
 * on to the World. Load and LoadAsync share one path there and differ only in the starting number
 * they hand over. The searches walk the loaded scenes in order, so what they return first depends
 * on that order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace Thalor::Engine {
namespace {

// Goes depth first and skips an inactive object with its whole subtree, so an active child under
// an inactive parent is not found.
SceneObject* FindActive(std::span<SceneObject* const> objects, std::string SceneObject::*field, std::string_view text)
{
    for (SceneObject* object : objects) {
        if (!object->IsActive())
            continue;
        if (object->*field == text)
            return object;
        if (SceneObject* found = FindActive(object->Children(), field, text))
            return found;
    }
    return nullptr;
}

}  // namespace

Scene::~Scene()
{
    // Unlink shortens the list and returns the owning pointer, which is dropped at once and
    // deletes the root.
    while (!m_Roots.empty())
        m_Roots.back()->Unlink();
}

SceneObject& Scene::Add(std::string name, const ObjectBuilder& build)
{
    return SceneObject::Build(std::move(name), nullptr, this, build);
}

void Scenes::Register(std::string name, SceneBuilder build)
{
    World::Get().SceneBuilders.insert_or_assign(std::move(name), std::move(build));
}

bool Scenes::IsRegistered(std::string_view name)
{
    return World::Get().SceneBuilders.contains(name);
}

void Scenes::Load(std::string_view name, LoadMode mode)
{
    World::Get().BeginLoad(name, mode, SceneLoad::ReadyProgress);
}

SceneLoad Scenes::LoadAsync(std::string_view name, LoadMode mode)
{
    return World::Get().BeginLoad(name, mode, 0);
}

void Scenes::Unload(Scene& scene)
{
    World::Get().RequestUnload(scene);
}

Scene& Scenes::Active()
{
    return World::Get().ActiveScene();
}

void Scenes::SetActive(Scene& scene)
{
    World::Get().SetActiveScene(scene);
}

Scene* Scenes::Find(std::string_view name)
{
    // The first entry holds the objects kept across loads, so it cannot be found by name.
    for (const auto& scene : World::Get().LoadedScenes().subspan(1))
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

std::vector<SceneObject*> Scenes::Roots()
{
    std::vector<SceneObject*> roots;
    for (const auto& scene : World::Get().LoadedScenes())
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

SceneObject* Scenes::FindObject(std::string_view name)
{
    return FindActive(Roots(), &SceneObject::Name, name);
}

}  // namespace Thalor::Engine
