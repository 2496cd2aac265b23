// Every facility at once: a soldier walks round a wall, a fast ball strikes him and he falls.

#include "bench/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiText.h"
#include "engine/imgui/Gui.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "support/PhysicsProps.h"
#include "support/RenderTest.h"

namespace Thalor {
namespace {

// Centre and half sizes: the wall spans -0.4 to 0.4 in x, 0 to 1.2 in y and -1.5 to 1.5 in z. The
// straight line from WalkFrom to WalkTo crosses x = 0 at about z = -0.79, inside the wall, so he
// has to go round.
constexpr Bounds Wall{{0, 0.6f, 0}, {0.4f, 0.6f, 1.5f}};
constexpr Vector3 WalkFrom{-4, 0, -0.5f};
constexpr Vector3 WalkTo{3, 0, -1};
constexpr float Punch = 90;  ///< The impulse that the ball hands on.
constexpr Color Sand = Color::Hex(0xC9A66B);
constexpr Color CaptionColor = Color::Hex(0x301060);
// Measured from the bottom left. The captions are laid out in these areas and their pixels are
// later counted in the same ones.
constexpr Rect EnglishArea{40, 630, 500, 70};
constexpr Rect PersianArea{740, 630, 500, 70};
constexpr Rect WindowArea{40, 590, 260, 90};  ///< From the top left, as the GUI pass has it.

/// Walks until something runs into him, and then leaves his bones to physics.
class Soldier : public Component {
public:
    int Steps = 0;
    bool IsDown = false;

    void Fall()
    {
        // Sets the flag and reads its old value in one step, so a second call does nothing.
        if (std::exchange(IsDown, true))
            return;
        // The animator and the agent must let go before the limbs are released, or they would go
        // on writing the pose and position that physics now owns.
        GetObject().Require<Animator>().SetEnabled(false);
        GetObject().Require<NavMeshAgent>().SetEnabled(false);
        for (Rigidbody* limb : GetObject().GetAllInChildren<Rigidbody>())
            limb->SetKinematic(false);
    }

private:
    void FootStep(int) { ++Steps; }
    // FootStep is reached by this name rather than by a direct call, so the string has to stay as
    // it is for Steps to grow.
    void Expose(Exposed& members) override { members.Method("FootStep", this, &Soldier::FootStep); }
};

/// Fells the soldier whom it touches, with a thud and a puff of smoke.
class Cannonball : public Component {
public:
    Ref<AudioSource> Thud;
    Ref<ParticleSystem> Smoke;

    void OnCollisionEnter(const Collision& collision) override
    {
        // The ball touches the collider of a bone, while Soldier sits on the root, hence the
        // search upwards. It finds nothing for the ground or a slab. A soldier already down is
        // passed over, so thud and smoke come once.
        auto* soldier = collision.Other->GetObject().GetInParents<Soldier>();
        if (!soldier || soldier->IsDown)
            return;
        // Fall has to come first: the limbs are kinematic until then, and an impulse does not move
        // a kinematic body.
        soldier->Fall();
        // The push goes against the normal, away from the ball, and acts on the limb that was hit.
        // A limb of 10 kg would gain 9 m/s from it.
        collision.Other->AttachedBody()->AddForce(-collision.Normal * Punch, ForceMode::Impulse);
        Thud->Play();
        Smoke->GetTransform().SetPosition(collision.Point);
        Smoke->Emit(12);
    }
};

class StatusWindow : public Component {
public:
    // Has to be set before the first GUI pass, which reads through it.
    Ref<Soldier> Subject;

    void OnGui() override
    {
        Gui::Window(
            1, WindowArea,
            [this] {
                Gui::Label({16, 40, 230, 36}, Subject->IsDown ? "He is down" : "He is walking");
            },
            "Status");
    }
};

void AddSlab(SceneObject& field, const Bounds& box, Color color)
{
    SceneObject& slab = field.AddChild("Slab");
    // Extents are half sizes and the cube has sides of 1, so the scale is twice the extents: 0.4
    // makes a wall 0.8 thick.
    slab.GetTransform().SetLocalPose(box.Center, Quaternion(), box.Extents * 2.0f);
    slab.Add<BoxCollider>();
    auto& renderer = slab.Add<MeshRenderer>();
    renderer.SharedMesh = MeshShapes::Cube();
    renderer.SetMaterial(Material::Lit(color));
}

void BuildField(SceneObject& field)
{
    // Centred at -0.5 with a half height of 0.5, so the top of the ground lies exactly at y = 0.
    AddSlab(field, {{0, -0.5f, 0}, {400, 0.5f, 400}}, Sand);
    AddSlab(field, Wall, Color::Hex(0x9A5B3C));
    for (const float z : {15.0f, 35.0f, 70.0f, 140.0f})
        AddSlab(field, {{-14, 3, z}, {1.5f, 3, 1.5f}}, Color::Hex(0x5A4030));
    // Covers -8 to 8 in x and z, a small part of the ground, with both ends of the walk inside it.
    field.Add<NavMesh>().Settings.Area = Bounds{{}, {8, 3, 8}};
    field.Add<Environment>().Air.FogHalfDistance = 60;

    auto& sun = field.AddChild("Sun").Add<Light>();
    sun.Type = LightType::Directional;
    sun.GetTransform().SetEulerAngles({45, 60, 0});
}

/// The model notes a capsule and a mass on each bone that is part of the ragdoll.
void AddLimb(SceneObject& bone, const NodeExtras& zone)
{
    Vector3 axis(0);
    // Turns the axis number into a unit vector, so 1 gives (0, 1, 0). The number must be 0, 1 or
    // 2.
    axis[int(zone.Number("zoneAxis"))] = 1;
    auto& capsule = bone.Add<CapsuleCollider>();
    capsule.SetShape(zone.Number("zoneRadius"), zone.Number("zoneHeight"), axis);
    capsule.SetCenter(zone.Vector("zoneCenter"));
    auto& body = bone.Add<Rigidbody>();
    body.Mass = zone.Number("mass");
    body.SetKinematic(true);
    // The search starts at the parent so that it does not find the body just added to this bone.
    // The topmost limb finds none and gets no joint. Limbs have to be added from parent to child,
    // because an ancestor without its body yet would be passed over.
    if (auto* base = bone.Parent()->GetInParents<Rigidbody>())
        bone.Add<Joint>().Connect(*base);
}

void BuildSoldier(SceneObject& soldier)
{
    const auto model = Assets::Load<Model>("models/enemies/Soldier1.glb");
    // The bones must exist before the loop below looks them up by name.
    model->Instantiate(soldier);
    for (const ModelNode& node : model->Nodes())
        if (node.Extras.Has("mass"))
            AddLimb(soldier.RequireDescendant(node.Name), node.Extras);

    auto machine = std::make_shared<StateMachine>(model);
    machine->AddLayer("Base").AddState("Move");
    soldier.Add<Animator>().SetMachine(machine);
    soldier.Add<NavMeshAgent>().Speed = 3;
    soldier.Add<Soldier>();
    soldier.GetTransform().SetPosition(WalkFrom);
}

void BuildSmoke(SceneObject& puff)
{
    auto& smoke = puff.Add<ParticleSystem>();
    smoke.SetMaterial(
        Material::Unlit(Color::White, Assets::Load<Texture>("textures/effects/dust.png"), BlendMode::Alpha));
    // Nothing streams out by itself; the one puff comes from Emit when the ball hits.
    smoke.EmissionEnabled = false;
    smoke.Shape.Type = EmitterShape::Kind::Sphere;
    // Longer than the two seconds recorded after the shot, so there are still particles to look at
    // when the last picture is taken.
    smoke.StartLifetime = 4;
    smoke.StartSize = 0.6f;
    smoke.Drag = 1.5f;
    smoke.Acceleration = {0, 1, 0};
    auto& thud = puff.Add<AudioSource>();
    thud.Clip = Assets::Load<AudioClip>("sounds/impacts/Explosion1.ogg");
}

void BuildCaptions(SceneObject& canvas)
{
    // "The soldier" in Persian, shaped and in order from left to right.
    constexpr std::string_view Persian = "\uFEAF\uFE8E\uFE91\uFEAE\uFEB3";
    canvas.Add<Canvas>();
    for (const auto& [area, words] :
         {std::pair(EnglishArea, std::string_view("The soldier")), {PersianArea, Persian}}) {
        auto& text = canvas.AddChild("Caption").Add<UiText>();
        // With both anchors in the bottom left corner, the offsets are the corners of the area
        // itself.
        text.GetRect().SetAnchors({0, 0}, {0, 0});
        text.GetRect().SetOffsets(area.Min(), area.Max());
        text.Text = words;
        text.FontSize = 48;
        text.Color = CaptionColor;
    }
}

class WholeSceneTest : public PictureTest {
protected:
    /// All that game logic could have read, frame by frame.
    using Trace = std::vector<float>;

    // Play calls this anew after a restart, so the references kept here are replaced. The field
    // with its NavMesh comes before the soldier, and the destination is set last, when both exist.
    void Build()
    {
        Screen::SuspendDrawing(true);
        Eye->GetTransform().SetPose({0.5f, 2.6f, -7}, Math::Euler(10, 0, 0));
        SceneObject::Create("Field", BuildField);
        SceneObject::Create("Captions", BuildCaptions);
        Puff = SceneObject::Create("Puff", BuildSmoke);
        Man = SceneObject::Create("Soldier", BuildSoldier).Require<Soldier>();
        Spawn<StatusWindow>().Subject = Man;
        Man->GetObject().Require<NavMeshAgent>().SetDestination(WalkTo);
    }

    void Fire()
    {
        // The ball starts 20 m in front of the chest and flies at 200 m/s, so it strikes after
        // about 0.1 s, within the 0.2 s that Play records next. It covers 2 m in a hundredth of a
        // second, so the hit cannot rely on the two overlapping at the end of a step.
        SceneObject& ball = AddShape(MeshShapes::Sphere(), Material::Lit(Color::Black),
                                     PlaceOf("Chest") + Vector3(0, 0.1f, -20), Vector3(0.3f))
                                .GetObject();
        ball.Add<SphereCollider>();
        ball.Add<Rigidbody>().SetVelocity({0, 0, 200});
        auto& shot = ball.Add<Cannonball>();
        shot.Thud = Puff->Require<AudioSource>();
        shot.Smoke = Puff->Require<ParticleSystem>();
    }

    // Adds 16 numbers a frame: three for each of four bones, then steps, smoke and sound. A part
    // of a frame counts as a whole one.
    void Record(Trace& trace, double seconds)
    {
        for (int frame = 0; frame < seconds / FrameTime; ++frame) {
            RunFrames();
            // His position is at his feet, level with the wall's underside, so the point is raised
            // into the wall's height.
            EXPECT_FALSE(Wall.Contains(Man->GetTransform().Position() + Vector3(0, 0.5f, 0)));
            for (const char* bone : {"Hips", "Head", "LeftHand", "RightFoot"}) {
                const Vector3 place = PlaceOf(bone);
                trace.insert(trace.end(), {place.x, place.y, place.z});
            }
            const auto& smoke = Puff->Require<ParticleSystem>();
            trace.insert(trace.end(), {float(Man->Steps), float(smoke.IsVisible()), smoke.WorldBounds().Center.y,
                                       Puff->Require<AudioSource>().Position()});
        }
    }

    /// Plays the story, and calls `look` once while he walks and once when he lies.
    Trace Play(const std::function<void(std::string_view moment)>& look)
    {
        Trace trace;
        Build();
        // At a speed of 3 he covers at most 4.5 m in this time, and the way is over 7 m, so the
        // first look finds him walking. After 4 s in all he has arrived.
        Record(trace, 1.5);
        look("walking");
        Record(trace, 2.5);
        EXPECT_TRUE(IsNear(Man->GetTransform().Position(), WalkTo, 0.05f));
        EXPECT_GT(Man->Steps, 4);
        EXPECT_GT(PlaceOf("Head").y, 1.4f);

        Fire();
        Record(trace, 0.2);
        EXPECT_TRUE(Puff->Require<AudioSource>().IsPlaying());
        Record(trace, 1.8);
        look("fallen");
        EXPECT_LT(PlaceOf("Head").y, 0.6f);
        // The ball flies along z, so a head more than 1 m further that way shows that the blow
        // threw him and he did not merely collapse.
        EXPECT_GT(PlaceOf("Head").z, WalkTo.z + 1);
        return trace;
    }

    void Photograph(std::string_view moment) { Shoot().SavePng(PicturePath(fmt::format("whole-scene-{}", moment))); }

    Vector3 PlaceOf(std::string_view bone) const
    {
        return Man->GetObject().RequireDescendant(bone).GetTransform().Position();
    }

    int CountCaptionPixels(const Rect& area) const
    {
        int count = 0;
        for (int y = int(area.Y); y < int(area.Y + area.Height); ++y)
            for (int x = int(area.X); x < int(area.X + area.Width); ++x)
                count += bool(Shows(Picture.Pixel(x, y), CaptionColor));
        return count;
    }

    Ref<Soldier> Man;
    Ref<SceneObject> Puff;
};

TEST_F(WholeSceneTest, ItIsDrawnAndHeardAndRunsTheSameWithoutGraphicsOrSound)
{
    AudioSystem::Get().StartRecording();
    const Trace seen = Play([&](std::string_view moment) { Photograph(moment); });
    EXPECT_TRUE(std::ranges::any_of(AudioSystem::Get().Recording(), [](StereoFrame it) { return it.Left > 0.05f; }));

    // The colours from here on are read from the last picture, taken when he had fallen.
    const Color sky = Picture.Pixel(640, 710);
    const Color ground = At({0, 0, -2.5f});
    EXPECT_GT(sky.B, sky.R);
    EXPECT_GT(At({0, 0, 300}).B, ground.B + 0.15f) << "fog";
    // The sun shines towards positive x at 45 degrees. The wall, 1.2 high, throws its shadow about
    // 1.04 beyond its face at 0.4, to about 1.44, so 0.9 lies in it.
    EXPECT_LT(At({0.9f, 0, 0}).R, ground.R - 0.1f) << "the wall's shadow";
    EXPECT_FALSE(Shows(At(PlaceOf("Hips")), ground)) << "the soldier";
    // Pixels count from the bottom but the window is placed from the top. In a picture 720 high it
    // fills the rows from 40 to 130, and 50 is among them.
    EXPECT_FALSE(Shows(Picture.Pixel(int(WindowArea.X) + 240, 50), ground)) << "the window";
    EXPECT_GT(At(Puff->Require<ParticleSystem>().Particles().front().Position).B, ground.B + 0.1f) << "smoke";
    EXPECT_GT(CountCaptionPixels(EnglishArea), 300);
    EXPECT_GT(CountCaptionPixels(PersianArea), 100);

    Options.Output = Display::None;
    Restart();
    // Build poses the camera, so there has to be a new one after the restart.
    AddCamera();
    ASSERT_FALSE(Screen::HasGraphics() || AudioSystem::Get().HasDevice());
    // The traces must match to the last bit, with no tolerance. The frame run here stands in for
    // the one that a photograph takes; without it the two traces would drift apart.
    EXPECT_TRUE(Play([&](std::string_view) { RunFrames(); }) == seen);
}

TEST_F(WholeSceneTest, ItsSteadyFramesAllocateNothing)
{
    Screen::SetResolution(320, 180);
    Play([&](std::string_view moment) {
        Screen::SuspendDrawing(false);
        // These frames let buffers grow to their size after drawing resumes, before the count
        // begins.
        RunFrames(2);
        const AllocationCounter allocations;
        RunFrames(3);
        // Read before the check, so that whatever the check itself allocates is not counted.
        const uint64_t count = allocations.Count();
        EXPECT_EQ(count, 0u) << moment;
        Screen::SuspendDrawing(true);
    });
}

}  // namespace
}  // namespace Thalor
