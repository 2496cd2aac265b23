/*
 * Carries out what components, objects and scenes only ask for during a frame. Enlist puts a
 * component on the lists of its steps and queues its first Start; RunStarts empties that queue,
 * and Run calls one step on its list. Destruction, loads and unloads are queued as well, and take
 * effect in DestroyDoomed and ChangeScenes. A scene is emptied through the same doomed lists
 * before it is removed. The kept scene is at index 0 throughout, and much here counts on that.
 */
#include "engine/scene/World.h"

namespace Thalor::Engine {

World::World()
{
    // Must be the first scene added: KeptScene takes the front one, and ActiveScene and
    // UnloadWhere treat index 1 as the start of the others.
    AddScene("Kept").m_IsAwake = true;
}

World::~World() = default;

void World::RunStarts()
{
    // A Start may enable further components, and those start in the same go.
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        // Read by index on each turn, since Enlist may append during a Start and move the storage.
        Component* component = m_Unstarted[i].Get();
        // A component that was disabled and enabled again before its Start is queued twice; the
        // mark set by the first entry makes the second one pass.
        if (!component || !component->m_IsRunning || component->m_IsStarted || component->m_IsDoomed)
            continue;
        // Marked before the call, so a Start that throws still counts as done.
        component->m_IsStarted = true;
        Log::Guard([&] { component->Start(); });
    }
    m_Unstarted.clear();
}

void World::Run(Step step)
{
    // In the order of m_Lists, as the step's value indexes both. Gui has a list but no method
    // here, so at() throws for it.
    constexpr std::array Methods{&Component::PhysicsUpdate, &Component::Update, &Component::LateUpdate};
    ListOf(step).ForEach([method = Methods.at(size_t(step))](Component& component) { (component.*method)(); });
}

void World::Broadcast(const std::function<void(Component&)>& notice)
{
    for (Component* component : Scenes::FindAll<Component>())
        if (component->m_IsCreated)
            Log::Guard([&] { notice(*component); });
}

void World::Enlist(Component& component)
{
    // A component enabled again after its Start only rejoins its lists.
    if (!component.m_IsStarted)
        m_Unstarted.emplace_back(component);
    for (size_t step = 0; step < ListedStepCount; ++step)
        if (component.m_Steps.Has(Step(step)))
            m_Lists[step].Add(component);
}

void World::Delist(Component& component)
{
    // Visits the lists that Enlist chose, so m_Steps must not change while a component is
    // enlisted. An entry in m_Unstarted may stay; RunStarts passes over it.
    for (size_t step = 0; step < ListedStepCount; ++step)
        if (component.m_Steps.Has(Step(step)))
            m_Lists[step].Remove(component);
}

void World::DestroyDoomed()
{
    // What an OnDestroy destroys goes in the same frame.
    while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty()) {
        // Taking the whole list leaves an empty one for whatever an OnDestroy dooms, which the
        // next round picks up.
        for (const Ref<Component>& doomed : std::exchange(m_DoomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                // OnDestroy runs while Refs still find the component; they are emptied before its
                // memory goes.
                component->RunDestroyStep();
                component->Expire();
                std::erase_if(component->GetObject().m_Components,
                              [&](const auto& owned) { return owned.get() == component; });
            }
        }
        DestroyTogether(std::exchange(m_DoomedObjects, {}));
    }
}

void World::DestroyTogether(std::span<const Ref<SceneObject>> objects)
{
    // Two full passes over all trees, so an OnDestroy can still reach the other doomed objects,
    // with every component already disabled.
    for (const auto step : {&Component::Disable, &Component::RunDestroyStep})
        for (const Ref<SceneObject>& object : objects)
            if (object)
                object->ForEachComponentInTree(step);

    // Each Ref is asked again, as an earlier entry may have taken this object along, for example
    // when a parent and its child are both doomed.
    for (const Ref<SceneObject>& doomed : objects) {
        if (SceneObject* object = doomed.Get()) {
            // Once more, for whatever an OnDestroy has moved into this tree since.
            object->ForEachComponentInTree(&Component::RunDestroyStep);
            object->ExpireTree();
            object->Unlink();
        }
    }
}

SceneLoad World::BeginLoad(std::string_view name, LoadMode mode, float progress)
{
    // Checked here so that the caller gets the exception; Activate looks the builder up only after
    // a Replace has removed the old scenes.
    if (!SceneBuilders.contains(name))
        throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return m_Loads.emplace_back(SceneLoad(std::make_shared<SceneLoad::State>(std::string(name), mode, progress)));
}

void World::ChangeScenes()
{
    // Requests made while these scenes go wait for the next call. A request for the kept scene
    // does nothing.
    for (const Ref<Scene>& unloaded : std::exchange(m_Unloads, {}))
        UnloadWhere([&](const Scene& scene) { return unloaded == &scene && &scene != &KeptScene(); });

    // A scene is code, and builds in one go. A load that runs over frames spends its first one showing as ready.
    for (size_t i = 0, count = m_Loads.size(); i < count; ++i) {
        // A copy of the pointer, because a builder may call BeginLoad and move m_Loads. The count
        // is fixed beforehand, so such a load waits for the next call.
        const std::shared_ptr<SceneLoad::State> load = m_Loads[i].m_State;
        if (load->Progress < SceneLoad::ReadyProgress) {
            // A load begun at progress 0 becomes ready in this call and is activated in the next;
            // one begun at ReadyProgress is activated at once.
            load->Progress = SceneLoad::ReadyProgress;
        } else if (load->AllowsActivation) {
            Activate(*load);
            load->Progress = 1;
        }
    }
    std::erase_if(m_Loads, [](const SceneLoad& load) {
        // A use count of 1 means that only m_Loads still holds the state, so nobody is left who
        // could allow the activation.
        const bool isAbandoned = !load.AllowsActivation() && load.m_State.use_count() == 1;
        return load.IsDone() || isAbandoned;
    });
}

void World::Activate(const SceneLoad::State& load)
{
    if (load.Mode == LoadMode::Replace)
        UnloadWhere([&](const Scene& scene) { return &scene != &KeptScene(); });

    Scene& scene = AddScene(load.Name);
    Log::Guard([&] { SceneBuilders.at(load.Name)(scene); });

    scene.m_IsAwake = true;
    // A copy, since component code run below may change the scene's roots.
    const std::vector<SceneObject*> roots = scene.m_Roots;
    for (SceneObject* root : roots)
        root->RefreshFlags();
    // A second pass, so that components of the first root already see the flags of the last one
    // refreshed.
    for (SceneObject* root : roots)
        root->RefreshComponents();
    DestroyDoomed();
}

void World::UnloadWhere(const std::function<bool(const Scene&)>& matches)
{
    // An OnDestroy may put new objects into a scene that is going.
    const auto hasObjectsLeft = [&](const auto& scene) { return matches(*scene) && !scene->m_Roots.empty(); };
    while (std::ranges::any_of(m_Scenes, hasObjectsLeft)) {
        // Dooms the roots of all matching scenes before destroying any, so that they go as one
        // batch.
        for (const auto& scene : m_Scenes)
            if (matches(*scene))
                std::ranges::for_each(scene->m_Roots, &SceneObject::Destroy);
        DestroyDoomed();
    }
    // Starts after the kept scene, which may be emptied, as Clear does, but is never removed.
    m_Scenes.erase(std::remove_if(m_Scenes.begin() + 1, m_Scenes.end(), [&](const auto& s) { return matches(*s); }),
                   m_Scenes.end());
}

void World::Clear()
{
    // The kept objects are the services that the others lean on, so they go last.
    UnloadWhere([&](const Scene& scene) { return &scene != &KeptScene(); });
    UnloadWhere([](const Scene&) { return true; });
    // Templates outlast the scenes, so an OnDestroy can still find them.
    Templates.clear();
    SceneBuilders.clear();
}

Scene& World::ActiveScene()
{
    // Empty before the first use, and again once the active scene is unloaded. The oldest
    // remaining scene then takes over, or a new nameless one if only the kept scene is left.
    if (!m_ActiveScene) {
        if (m_Scenes.size() == 1)
            AddScene({}).m_IsAwake = true;
        m_ActiveScene = *m_Scenes[1];
    }
    return *m_ActiveScene;
}

Scene& World::AddScene(std::string name)
{
    return *m_Scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

}  // namespace Thalor::Engine
