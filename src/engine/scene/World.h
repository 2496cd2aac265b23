#pragma once

#include "engine/core/Facility.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepList.h"
#include "engine/scene/TaskRunner.h"
#include "engine/scene/Template.h"

#include <map>

namespace Thalor::Engine {

/// Owns the scenes and templates of a run, and runs their components' steps. The frame loop and the facilities use it;
/// game code goes through Scenes, Template and SceneObject.
class World : public FacilityOf<World> {
public:
    World();
    ~World() override;

    // The frame

    void RunStarts();
    /// PhysicsUpdate, Update or LateUpdate.
    void Run(Step step);
    StepList& ListOf(Step step) { return m_Lists[size_t(step)]; }
    TaskRunner& Tasks() { return m_Tasks; }
    void DestroyDoomed();
    void ChangeScenes();
    /// Calls a notice on every created component of every active object.
    void Broadcast(const std::function<void(Component&)>& notice);
    /// Destroys every scene and template.
    void Clear();

    // Components and objects

    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(SceneObject& object) { m_DoomedObjects.emplace_back(object); }
    void Doom(Component& component) { m_DoomedComponents.emplace_back(component); }

    // Scenes and templates

    std::map<std::string, SceneBuilder, std::less<>> SceneBuilders;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> Templates;

    SceneLoad BeginLoad(std::string_view name, LoadMode mode, float progress);
    void RequestUnload(Scene& scene) { m_Unloads.emplace_back(scene); }
    /// The scene of the objects that are kept across loads comes first.
    std::span<const std::unique_ptr<Scene>> LoadedScenes() const { return m_Scenes; }
    Scene& KeptScene() { return *m_Scenes.front(); }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { m_ActiveScene = scene; }

private:
    Scene& AddScene(std::string name);
    void Activate(const SceneLoad::State& load);
    /// Removes every scene that `matches`, with all that it holds.
    void UnloadWhere(const std::function<bool(const Scene&)>& matches);
    /// Every OnDisable, then every OnDestroy, and only then does any Ref go empty.
    static void DestroyTogether(std::span<const Ref<SceneObject>> objects);

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Ref<Scene> m_ActiveScene;
    std::vector<SceneLoad> m_Loads;
    std::vector<Ref<Scene>> m_Unloads;

    std::array<StepList, ListedStepCount> m_Lists{StepList(Step::PhysicsUpdate), StepList(Step::Update),
                                                  StepList(Step::LateUpdate), StepList(Step::Gui)};
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<SceneObject>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    TaskRunner m_Tasks;
};

}  // namespace Thalor::Engine
