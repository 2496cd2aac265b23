/*
 * Checks the order and the conditions in which the engine calls a component's steps, and what
 * happens to objects, transforms, templates and scenes around those calls. The probing components
 * append to one shared string as their steps run. A test builds objects, runs frames and compares
 * the string with the exact sequence it expects. Reading it through Trace() also empties it, so
 * each comparison covers only what happened since the last one.
 */
#include "bench/AllocationCounter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Thalor {
namespace {

// Shared by Probe, Mortal and Phases, so that steps of different components appear in the one
// order in which they ran.
std::string g_Trace;

/// Writes each step that it takes into the trace, and then does what the test asks for that step.
class Probe : public Component {
public:
    std::string Name;
    // Keyed by the step's name as Note receives it, such as "create" or "late".
    std::map<std::string, std::function<void(Probe&)>> On;
    int Order = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A lower number runs earlier: at -1, "b" updates before "a", although it sits on the child.
    int StepOrder() const override { return Order; }

private:
    void Note(const std::string& step)
    {
        // Written before the handler runs, so a step whose handler throws still shows in the
        // trace.
        g_Trace += fmt::format("{}{}.{}", g_Trace.empty() ? "" : " ", Name, step);
        // Indexing a missing step would insert an empty function, and calling that throws
        // std::bad_function_call.
        if (On.contains(step))
            On[step](*this);
    }
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { g_Trace.clear(); }

    // Hands over the text and leaves an empty string behind, so a second call in a row returns "".
    static std::string Trace() { return std::exchange(g_Trace, {}); }

    static Probe& AddProbe(SceneObject& object, std::string name)
    {
        // The name is set in the configuring callback because the create step already writes it.
        return object.Add<Probe>([&](Probe& probe) { probe.Name = name; });
    }

    /// A root with probe "a" and a child with probe "b".
    static SceneObject& Family(const std::function<void(Probe& a, Probe& b)>& configure = {})
    {
        return SceneObject::Create("Parent", [&](SceneObject& root) {
            Probe& a = AddProbe(root, "a");
            Probe& b = AddProbe(root.AddChild("Child"), "b");
            if (configure)
                configure(a, b);
        });
    }
};

TEST_F(Lifecycle, StepsComeInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref<SceneObject> root = Family();
    const Ref<Probe> child = root->Child(0).Get<Probe>();
    // Each object is created and enabled in turn, parent first, before any frame runs. Start waits
    // for the first frame, where both probes start before either updates.
    EXPECT_EQ(Trace(), "a.create a.enable b.create b.enable");

    RunFrames();
    EXPECT_EQ(Trace(), "a.start b.start a.update b.update a.late b.late");

    root->Destroy();
    // A second call must add nothing to the trace. The child stays readable until the frame ends.
    root->Destroy();
    EXPECT_EQ(child->Name, "b");
    RunFrames();
    // Doomed probes get no update in their last frame, and both are disabled before either is
    // destroyed.
    EXPECT_EQ(Trace(), "a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(root);

    Family();  // Takes over the freed slots.
    // The reference must stay dead even if another object now occupies the slot it pointed to.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetEnabled(false), std::logic_error);
}

TEST_F(Lifecycle, WhatOnCreateDoesToItsOwnObjectHolds)
{
    const struct {
        std::function<void(Probe&)> OnCreate;
        const char* Expected;
    } cases[] = {
        {[](Probe& a) { a.SetEnabled(false); }, "a.create b.create b.enable b.start b.update b.late"},
        {[](Probe& a) { a.GetObject().SetActive(false); }, "a.create"},
        {[](Probe& a) { a.GetObject().Destroy(); }, "a.create a.destroy"},
    };
    for (const auto& [onCreate, expected] : cases) {
        Restart();
        // Drops whatever the restart noted for the previous case's objects.
        Trace();
        Family([&](Probe& a, Probe&) { a.On["create"] = onCreate; });
        RunFrames();
        EXPECT_EQ(Trace(), expected);
    }
}

TEST_F(Lifecycle, SwitchingOffAndOnRepeatsNeitherCreateNorStart)
{
    SceneObject& root = Family([](Probe&, Probe& b) { b.SetEnabled(false); });
    RunFrames();
    // A disabled component is still created, but its enable and start wait until it is switched
    // on.
    EXPECT_EQ(Trace(), "a.create a.enable b.create a.start a.update a.late");

    root.Child(0).Require<Probe>().SetEnabled(true);
    root.SetActive(false);
    root.SetActive(false);
    RunFrames();
    // The second SetActive(false) adds no further disable. "b" was enabled and disabled before a
    // frame came, so its start is still owed and follows below, while "a" does not start again.
    EXPECT_EQ(Trace(), "b.enable a.disable b.disable");

    root.SetActive(true);
    RunFrames();
    EXPECT_EQ(Trace(), "a.enable b.enable b.start a.update b.update a.late b.late");
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOnInStepOrder)
{
    Family([](Probe&, Probe& b) {
        b.Order = -1;
        b.On["update"] = [](Probe&) { throw std::runtime_error("boom"); };
    });
    RunFrames();
    EXPECT_THAT(Trace(), testing::HasSubstr("b.update a.update"));
    EXPECT_EQ(Logs.Take(LogType::Exception, "boom"), 1);
}

TEST_F(Lifecycle, AChildThatLeavesADoomedParentSurvives)
{
    SceneObject& root = Family();
    root.GetTransform().SetLocalPose({1, 2, 3}, Math::Euler(0, 90, 0), Vector3(2));
    const Ref<SceneObject> child = root.Child(0);
    child->GetTransform().SetLocalPosition({0, 0, 1});

    // Destruction takes effect at the end of the frame, so a child detached before then no longer
    // belongs to what is destroyed.
    root.Destroy();
    child->SetParent(nullptr);
    RunFrames(2);
    // The second frame is there to show that "b" goes on updating after its former parent is gone.
    EXPECT_THAT(Trace(), testing::EndsWith("a.destroy b.update b.late"));
    // Local (0, 0, 1) doubled by the scale is (0, 0, 2), turned 90 degrees about y is (2, 0, 0),
    // and moved by (1, 2, 3) is (3, 2, 3). Detaching keeps this world pose, so the parent's scale
    // becomes the child's own.
    EXPECT_NEAR(glm::distance(child->GetTransform().Position(), Vector3(3, 2, 3)), 0, 1e-5);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(2));
}

TEST_F(Lifecycle, AParentsMoveMarksItsChildAsChangedEveryTime)
{
    SceneObject& root = Family();
    Transform& child = root.Child(0).GetTransform();
    // Nothing reads the child's position between the two moves, so the second mark must not depend
    // on such a read.
    for (const float x : {1, 2}) {
        child.SetHasChanged(false);
        root.GetTransform().SetPosition({x, 0, 0});
        EXPECT_TRUE(child.HasChanged());
    }
    EXPECT_EQ(child.Position().x, 2);
}

TEST_F(Lifecycle, AMoveReachesTheChildrenAnObjectHasNowAndNoOthers)
{
    SceneObject& old = SceneObject::Create("Old");
    std::vector<Transform*> children;
    for (const char* name : {"First", "Middle", "Last"})
        children.push_back(&old.AddChild(name).GetTransform());
    SceneObject& adopter = SceneObject::Create("Adopter");
    // Taking the middle child leaves a sibling on either side, and both must still be reached by
    // the old parent's moves.
    children[1]->GetObject().SetParent(&adopter);

    // Cleared after the change of parent, so that only the following move can set the flags.
    for (Transform* child : children)
        child->SetHasChanged(false);
    old.GetTransform().SetPosition({1, 0, 0});
    EXPECT_TRUE(children[0]->HasChanged());
    EXPECT_FALSE(children[1]->HasChanged());
    EXPECT_TRUE(children[2]->HasChanged());

    adopter.GetTransform().SetPosition({0, 5, 0});
    EXPECT_EQ(children[1]->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(children[2]->Position(), Vector3(1, 0, 0));
    children[0]->GetObject().SetParent(nullptr);
    old.GetTransform().SetPosition({2, 0, 0});
    // The freed child keeps the place it had, while the one still attached follows to 2.
    EXPECT_EQ(children[0]->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(children[2]->Position(), Vector3(2, 0, 0));
}

TEST_F(Lifecycle, PuttingAnObjectBackWhereItIsIsNoMove)
{
    SceneObject& root = Family();
    Transform& parent = root.GetTransform();
    Transform& child = root.Child(0).GetTransform();
    parent.SetLocalPose({1, 2, 3}, Math::Euler(0, 90, 0), Vector3(2));
    // Both signs of a change are watched: the flag, which a caller can clear, and the version
    // number.
    const uint32_t version = child.Version();
    child.SetHasChanged(false);

    parent.SetPosition(parent.Position());
    parent.SetLocalRotation(parent.LocalRotation());
    parent.SetLocalScale(Vector3(2));
    EXPECT_FALSE(child.HasChanged());
    EXPECT_EQ(child.Version(), version);

    // The child's local values stay the same, yet a real change of the parent's scale must show in
    // the child.
    parent.SetLocalScale(Vector3(3));
    EXPECT_TRUE(child.HasChanged());
    EXPECT_NE(child.Version(), version);
}

TEST_F(Lifecycle, APrototypeIsInertAndAnInstanceIsInPlaceBeforeItsFirstStep)
{
    Vector3 seen;
    Template& recipe = Template::Define("Things/Probe", [&](SceneObject& object) {
        AddProbe(object, "t").On["create"] = [&](Probe& probe) { seen = probe.GetTransform().Position(); };
    });
    // This change stays with the prototype: the instance below still traces as "t".
    recipe.Prototype().Require<Probe>().Name = "written";
    RunFrames();
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(Template::Find("Things/Probe"), &recipe);
    EXPECT_EQ(Template::Find("Things/Other"), nullptr);

    // The instance is named after the last part of the template's path, and its position is
    // already set when create runs.
    EXPECT_EQ(recipe.Instantiate({4, 5, 6}, {}).Name, "Probe");
    EXPECT_EQ(Trace(), "t.create t.enable");
    EXPECT_EQ(seen, Vector3(4, 5, 6));
}

TEST_F(Lifecycle, AHeldSceneWaitsAndThenReplacesAllButKeptObjects)
{
    Scenes::Register("Next", [](Scene& scene) { AddProbe(scene.Add("New"), "new"); });
    const Ref<SceneObject> old = AddProbe(SceneObject::Create("Old"), "old").GetObject();
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();

    SceneLoad load = Scenes::LoadAsync("Next");
    load.SetAllowActivation(false);
    RunFrames(10);
    // While activation is held, progress stops at 0.9 and the old scene lives on.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_TRUE(old);

    load.SetAllowActivation(true);
    RunFrames();
    // The old scene's objects are gone before the first of the new scene is created.
    EXPECT_THAT(Trace(), testing::EndsWith("old.disable old.destroy new.create new.enable"));
    EXPECT_TRUE(load.IsDone() && kept && !old);
    EXPECT_EQ(Scenes::Active().Name(), "Next");
    EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

TEST_F(Lifecycle, AdditiveScenesComeAndGoAlone)
{
    for (const char* name : {"A", "B"})
        Scenes::Register(name, [name](Scene& scene) { scene.Add(name); });
    Scenes::Load("A");
    Scenes::Load("B", LoadMode::Additive);
    RunFrames();
    // An additive load leaves the active scene as it was, so a new object still goes into "A" and
    // disappears with it.
    EXPECT_EQ(SceneObject::Create("Loose").GetScene(), Scenes::Find("A"));

    Scenes::Unload(Scenes::Active());
    RunFrames();
    EXPECT_EQ(Scenes::Active().Name(), "B");
    EXPECT_TRUE(Scenes::FindObject("B") && !Scenes::FindObject("Loose"));
}

/// Notes its end.
class Mortal : public Component {
protected:
    // The leading space is fixed, so the text lines up only when something was noted earlier in
    // the trace.
    void OnDestroy() override { g_Trace += " destroy"; }
};

/// Notes each phase of a frame that reaches it.
class Phases : public Component {
public:
    Ref<SceneObject> Victim;  ///< Destroyed in the next Update.

protected:
    void Start() override
    {
        StartTask(Each(WaitNextFrame(), "task"));
        StartTask(Each(WaitEndOfFrame(), "end"));
    }
    void PhysicsUpdate() override { Note("physics"); }
    void Update() override
    {
        Note(Input::WentDown(Key::Space) ? "update+key" : "update");
        if (Victim)
            Victim->Destroy();
    }
    void LateUpdate() override { Note("late"); }
    void OnGui() override { Note("gui"); }

private:
    template <class Wait>
    Coroutine Each(Wait wait, std::string_view phase)
    {
        for (;;) {
            co_await wait;
            Note(phase);
        }
    }
    static void Note(std::string_view phase) { g_Trace += fmt::format("{}{}", g_Trace.empty() ? "" : " ", phase); }
};

TEST_F(Lifecycle, AFrameTakesItsPhasesInOrder)
{
    Phases& phases = Spawn<Phases>();
    Scenes::Register("Next", [](Scene& scene) { AddProbe(scene.Add("New"), "next"); });
    RunFrames();
    // Drops the first frame, in which Start runs and sets the two tasks going.
    Trace();

    Input::Inject(InputEvent::Press(Key::Space));
    RunFrames();
    // The frame with the key press passes through the gui step twice, the quiet frame below only
    // once.
    EXPECT_EQ(Trace(), "physics update+key task late gui gui end");

    phases.Victim = Spawn<Mortal>().GetObject();
    phases.GetObject().KeepAcrossLoads();
    Scenes::Load("Next");
    RunFrames();
    // The victim dies after the end-of-frame tasks, and the requested scene comes in after that.
    EXPECT_EQ(Trace(), "physics update task late gui end destroy next.create next.enable");
}

class Ticker : public Component {
public:
    int Steps = 0;
    int Updates = 0;
    float Speed = 0;

protected:
    void PhysicsUpdate() override { ++Steps; }
    void Update() override { ++Updates; }
    void Expose(Exposed& members) override
    {
        members.Method("Skip", this, &Ticker::Skip);
        members.Field("Speed", Speed);
    }

private:
    void Skip(int steps) { Steps += steps; }
};

TEST_F(Lifecycle, AtTimeScaleZeroUpdatesRunAndPhysicsDoesNot)
{
    const Ticker& ticker = Spawn<Ticker>();
    RunFrames(61);
    // Physics keeps its own fixed step, so 61 frames hold only 50 of them.
    EXPECT_EQ(ticker.Steps, 50);

    Time::SetScale(0);
    const double stoppedAt = Time::Now();
    const AllocationCounter allocations;
    RunFrames(9);
    EXPECT_EQ(allocations.Count(), 0u);
    // 61 + 9 = 70 updates, while the steps and the clock stand still. Those nine frames must not
    // allocate either.
    EXPECT_EQ(std::tuple(ticker.Steps, ticker.Updates, Time::Now()), std::tuple(50, 70, stoppedAt));
}

TEST_F(Lifecycle, OnlyOverriddenStepsAreRegistered)
{
    const SceneObject& object = Spawn<Ticker>().GetObject();
    EXPECT_TRUE(object.Handles(Step::Update));
    EXPECT_FALSE(object.Handles(Step::LateUpdate) || object.Handles(Step::Gui) || object.Handles(Step::Trigger));
}

TEST_F(Lifecycle, ExposedMembersAreReachedByNameAndType)
{
    Ticker& ticker = Spawn<Ticker>();
    EXPECT_TRUE(ticker.GetObject().Send("Skip", 3));
    // The argument's type must match the exposed method's: a string is turned down, not converted
    // to 3.
    EXPECT_FALSE(ticker.GetObject().Send("Skip", std::string("3")));
    // Being public is not enough: only what Expose lists can be found by name.
    EXPECT_FALSE(ticker.FindProperty("Steps"));
    ticker.FindProperty("Speed")->Set(2.5f);
    EXPECT_EQ(std::pair(ticker.Steps, ticker.Speed), std::pair(3, 2.5f));
}

}  // namespace
}  // namespace Thalor
