#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return m_Name; }
    std::span<SceneObject* const> Roots() const { return m_Roots; }

    /// A new root. While the scene is being built, nothing in it runs a step.
    SceneObject& Add(std::string name, const ObjectBuilder& build = {});

private:
    friend class SceneObject;
    friend class World;

    std::string m_Name;
    std::vector<SceneObject*> m_Roots;  ///< Owned.
    bool m_IsAwake = false;
};

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode : uint8_t { Replace, Additive };

/// A load that runs over frames. Copies name the same load; a task can `co_await` one.
class SceneLoad {
public:
    /// Where the progress stops while activation is held.
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const { return m_State->Progress; }
    bool IsDone() const { return m_State->Progress >= 1; }
    bool AllowsActivation() const { return m_State->AllowsActivation; }
    void SetAllowActivation(bool allow) { m_State->AllowsActivation = allow; }

    WaitDone<SceneLoad> operator co_await() const { return WaitDone(*this); }

private:
    friend class World;

    struct State {
        std::string Name;
        LoadMode Mode = LoadMode::Replace;
        float Progress = 0;
        bool AllowsActivation = true;
    };

    explicit SceneLoad(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    std::shared_ptr<State> m_State;
};

/// The loaded scenes. Loads and unloads happen at the end of a frame. A run starts with one empty scene.
namespace Scenes {

/// Adds to the fixed list of scenes that can be loaded.
void Register(std::string name, SceneBuilder build);
bool IsRegistered(std::string_view name);

/// At the end of this frame. A name that is not registered throws std::invalid_argument, here and in LoadAsync.
void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
/// When the active scene goes, the first remaining one becomes active.
void Unload(Scene& scene);

/// The scene that new parentless objects join.
Scene& Active();
void SetActive(Scene& scene);
/// Null unless it is loaded.
Scene* Find(std::string_view name);

/// The roots of all loaded scenes, those kept across loads first.
std::vector<SceneObject*> Roots();
/// The first active object of that name.
SceneObject* FindObject(std::string_view name);

/// Walks everything that is loaded: not for every frame.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly)
{
    std::vector<T*> found;
    for (const SceneObject* root : Roots())
        if (root->IsActive() || search == Search::IncludeInactive)
            root->CollectInChildren(found, search);
    return found;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly)
{
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
}  // namespace Thalor::Engine
