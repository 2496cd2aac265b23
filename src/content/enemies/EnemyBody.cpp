/*
 * Puts an enemy's body together on a scene object, guided by the type's model and a table of
 * figures for each kind. The order of calls matters: AddFigure brings the model, animator and
 * audio source, AddFlesh hangs health and hit zones on the model's bones, AddRagdoll gives the
 * same bones rigid bodies and joints, and AddBlastTarget comes last. Nodes that carry "hitBone" in
 * their extras are the zones, and both the hit zones and the ragdoll walk through that same list.
 */
#include "content/enemies/EnemyBody.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/effects/Effects.h"
#include "content/enemies/EnemyEffects.h"
#include "content/hud/Hud.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Assets.h"
#include "engine/render/BlobShadow.h"
#include "framework/core/health/HealthCollider.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/audio/EnemySound.h"
#include "game/core/Layers.h"
#include "game/enemies/DestroyBody.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyHealthHud.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/effects/Blood.h"
#include "game/enemies/effects/CharacterThrowMove.h"
#include "game/enemies/effects/EnemyFootStep.h"

#include <ranges>

namespace Thalor::Content::Enemies {
namespace {

using namespace Framework;
using namespace Game;

struct Build {
    // Begins the names of its voices: "Giant" and "Pain" make "voices/GiantPain".
    std::string_view Name;
    float Size;        ///< Against a man's: scales its shadow and its dust.
    float Earshot;     ///< Metres within which it is heard at full volume.
    float HeadFactor;  ///< For the damage of a head shot.
    float BarHeight;   ///< Metres from the head's bone to the health bar.
    // Empty, like the two below, for a kind that makes no such sound.
    std::string_view Steps;
    std::string_view Falls;
    std::string_view Effort;  ///< The sound of its weapon, for the animation to cue.
};

/// By Kind.
constexpr std::array Builds{
    Build{"Soldier", 1, 9, 2, 1.15f, "enemies/Step", "enemies/Fall", "enemies/Swing1"},
    Build{"Archer", 1, 12, 2, 1, "enemies/Step", "enemies/Fall", ""},
    Build{"Wizard", 1, 14, 2, 1.45f, "", "enemies/Fall", "enemies/MagicCharge"},
    Build{"Hyena", 1.2f, 10, 2, 0.8f, "enemies/Step", "enemies/Fall", ""},
    Build{"Giant", 3.2f, 30, 1.5f, 2.3f, "enemies/GiantStep", "enemies/GiantFall", "enemies/Swing3"},
    Build{"Orc", 2.4f, 14, 2, 1.5f, "enemies/WingBeat", "enemies/Fall", ""},
    Build{"Dragon", 6, 45, 1.5f, 2.2f, "enemies/WingBeat", "", "enemies/DragonFire"},
};

/// By HitBone.
constexpr std::array<std::string_view, 19> HitBoneNames{
    "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",      "RightFoot",
    "Spine",         "Chest",        "Neck",          "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm",
    "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",     "RightHand"};

// The rows must stand in the order of Kind, as its value is the index. A kind added without a row
// makes at() throw.
const Build& BuildOf(EnemyType type)
{
    return Builds.at(size_t(KindOf(type)));
}

// The place in the list is the value: "Hips" gives 0 and "Head" gives 10, so the names must keep
// the order of HitBone. A misspelt name in a model throws here and doesn't pass for another bone.
HitBone HitBoneOf(const NodeExtras& zone)
{
    const auto name = std::ranges::find(HitBoneNames, zone.Text("hitBone"));
    if (name == HitBoneNames.end())
        throw std::runtime_error(fmt::format("A model names the unknown hit bone '{}'", zone.Text("hitBone")));
    return HitBone(name - HitBoneNames.begin());
}

void AddVoice(SceneObject& root, const Build& build)
{
    const auto voice = [&](std::string_view mood) { return Sounds(fmt::format("voices/{}{}", build.Name, mood)); };
    auto& sound = root.Add<EnemySound>();
    sound.Angries = voice("Angry");
    sound.Attacks = voice("Attack");
    sound.SmallPains = voice("SmallPain");
    sound.Pains = voice("Pain");
    sound.Deads = voice("Dead");
    // Kinds with no effort sound get no custom one, even where their clips carry the cue for it.
    if (!build.Effort.empty())
        sound.Customs = {Sound(build.Effort)};
}

// A model without the node for a foot gets no dust there, and the null is handed on to
// EnemyFootStep.
Ref<ParticleSystem> AddKickedDust(SceneObject* mount, float size, float opacity)
{
    if (!mount)
        return nullptr;
    ParticleSystem& dust = Effects::OnDemand(Effects::Upward(Effects::AddDust(*mount, size)));
    dust.StartColor = Effects::Tints::Sand.WithAlpha(opacity);
    dust.Shape.Angle = 80;
    return dust;
}

void AddFootSteps(SceneObject& root, const Build& build)
{
    auto& feet = root.Add<EnemyFootStep>();
    // AddFigure must have added the audio source by now.
    feet.Audio = root.Require<AudioSource>();
    if (!build.Steps.empty())
        feet.FootSteps = Sounds(build.Steps);
    if (!build.Falls.empty())
        feet.Falls = Sounds(build.Falls);
    // Sizes follow the build: a giant's foot raises 0.3 * 3.2 = 0.96 and his back 0.8 * 3.2 =
    // 2.56, against 0.3 and 0.8 for a man.
    feet.LeftDust = AddKickedDust(root.FindDescendant("LeftDust"), 0.3f * build.Size, 0.25f);
    feet.RightDust = AddKickedDust(root.FindDescendant("RightDust"), 0.3f * build.Size, 0.25f);
    feet.BackDust = AddKickedDust(&root, 0.8f * build.Size, 0.35f);
}

void AddShadow(SceneObject& root, EnemyType type)
{
    const bool flies = KindOf(type) == Kind::Orc || KindOf(type) == Kind::Dragon;
    // AddRagdoll finds the shadow by this name.
    auto& shadow = root.AddChild("Shadow").Add<BlobShadow>();
    shadow.Radius *= BuildOf(type).Size;
    if (flies)
        shadow.GroundHeight = 0;
}

void AddHitZones(SceneObject& root, EnemyType type)
{
    for (const ModelNode& node : ModelOf(type)->Nodes() | std::views::filter(IsZone)) {
        SceneObject& bone = root.RequireDescendant(node.Name);
        // The shape comes first and the layer after it. This layer sets the zones apart from the
        // blast target, so that bullets and explosions can each look for their own.
        AddZoneShape(bone, node.Extras);
        bone.SetLayer(Layers::Indices::EnemyCollider);
        bone.Tag = Tags::Enemy;
        bone.Add<EventManager>();
        auto& zone = bone.Add<HealthCollider>();
        // Each zone reports to the root's EventManager, which is why AddFlesh adds that before the
        // zones.
        zone.Health = root.Require<EventManager>();
        zone.Bone = HitBoneOf(node.Extras);
        // With a factor of 2, a head shot for 10 counts as 20. Other zones count as they are.
        zone.Factor = zone.Bone == HitBone::Head ? BuildOf(type).HeadFactor : 1;
    }
}

/// A throw pushes the hips. With his weight below them a man topples away from the blast, and does not fold into it.
float BallastOf(std::string_view bone)
{
    // Thighs and shins gain weight and everything else, feet included, loses it: 10 becomes 35 in
    // a leg and 5.5 in the chest.
    return bone.ends_with("Leg") ? 3.5f : 0.55f;
}

void AddJoint(SceneObject& limb, const NodeExtras& zone, Rigidbody& parent, bool isUpright)
{
    auto& joint = limb.Add<Joint>();
    const float swing = zone.Number("swing");
    const Vector3 along = zone.Vector("zoneCenter");
    // The centre of a zone lies some way along its limb, so the larger of y and z tells which way
    // the bone runs, and the limb twists about that line.
    joint.TwistAxis = std::abs(along.z) > std::abs(along.y) ? Axis::Forward : Axis::Up;
    joint.MinBend = -swing;
    joint.MaxBend = joint.MaxSwing = swing;
    // A knee bends one way only, from 0 to its swing, and gives just 5 degrees to the side or in
    // twist. The hyena's legs keep the even limits, since they don't bend like a man's.
    if (isUpright && limb.Name.ends_with("LowerLeg")) {
        joint.MinBend = 0;
        joint.MaxSwing = joint.MaxTwist = 5;
    }
    joint.Connect(parent);
}

}  // namespace

Kind KindOf(EnemyType type)
{
    // Splits the tiers of a class in two, for the classes that have two bodies. With four tiers in
    // a class, type 6 has 6 / 4 = 1 as its class and 6 % 4 = 2 as its tier, which is in the upper
    // half.
    const bool isUpperHalf = int(type) % TiersPerEnemyClass >= TiersPerEnemyClass / 2;
    switch (EnemyClass(int(type) / TiersPerEnemyClass)) {
    case EnemyClass::Soldier: return Kind::Soldier;
    case EnemyClass::Archer: return isUpperHalf ? Kind::Wizard : Kind::Archer;
    case EnemyClass::Hyena: return Kind::Hyena;
    case EnemyClass::Giant: return Kind::Giant;
    default: return isUpperHalf ? Kind::Dragon : Kind::Orc;
    }
}

std::shared_ptr<Model> ModelOf(EnemyType type)
{
    return Assets::Load<Model>(fmt::format("models/enemies/{}.glb", NameOf(type)));
}

AudioSource& AddAudioSource(SceneObject& object, float fullVolumeWithin)
{
    auto& source = object.Add<AudioSource>();
    source.SpatialBlend = 1;
    source.MinDistance = fullVolumeWithin;
    source.Volume = Levels::Enemy;
    return source;
}

void AddFigure(SceneObject& root, EnemyType type, std::shared_ptr<const StateMachine> machine)
{
    root.Tag = Tags::Enemy;
    // Set before the model is instantiated, since new children take the layer of their parent.
    root.SetLayer(Layers::Indices::Enemy);
    ModelOf(type)->Instantiate(root);
    root.Add<Animator>().SetMachine(std::move(machine));
    AddShadow(root, type);
    // Has to come before the footsteps, which require the source.
    AddAudioSource(root, BuildOf(type).Earshot);
    AddFootSteps(root, BuildOf(type));
}

void AddFlesh(SceneObject& root, EnemyType type)
{
    // Hit zones refer to this, and AddHitZones fails without it.
    root.Add<EventManager>();
    auto& health = root.Add<EnemyHealth>();
    health.HitParticles = {DryHit(), BloodyHit()};
    health.Bloodings = {BloodBurst()};
    AddVoice(root, BuildOf(type));
    AddHitZones(root, type);
    root.Add<DestroyBody>().MaxTime = 12;

    auto& blood = root.Add<GroundBloodSpawner>();
    blood.Prefabs = {BloodPool()};
    blood.Delay = 1.8f;

    auto& bar = root.Add<EnemyHealthHud>();
    bar.Prefab = HealthBarTemplate();
    bar.Head = root.RequireDescendant("Head").GetTransform();
    bar.Offset = Axis::Up * BuildOf(type).BarHeight;
}

void AddBlastTarget(SceneObject& root, float radius, float bottom, float top)
{
    root.SetLayer(Layers::Indices::EnemyExplosionCollider);
    auto& target = root.Add<CapsuleCollider>();
    // From 0 to 1.8 the capsule is 1.8 high with its centre at 0.9. The height includes the caps.
    target.SetShape(radius, top - bottom);
    target.SetCenter(Axis::Up * ((top + bottom) / 2));
}

void AddRagdoll(SceneObject& root, EnemyType type)
{
    const bool isUpright = KindOf(type) != Kind::Hyena;
    for (const ModelNode& node : ModelOf(type)->Nodes() | std::views::filter(IsZone)) {
        SceneObject& limb = root.RequireDescendant(node.Name);
        // Looked up before the limb has a body of its own, so that the search can't stop at the
        // limb itself. Nodes have to come parents first: a limb visited before its parent would
        // find no body there and be joined to the wrong one or to none.
        Rigidbody* parent = limb.GetInParents<Rigidbody>();
        auto& body = limb.Add<Rigidbody>();
        body.Mass = node.Extras.Number("mass") * (isUpright ? BallastOf(node.Name) : 1);
        body.Drag = 0.3f;
        body.AngularDrag = 2;
        // The animation moves the limbs until the ragdoller lets them go.
        body.SetKinematic(true);
        // The topmost zone has no body above it and so gets no joint.
        if (parent)
            AddJoint(limb, node.Extras, *parent, isUpright);
    }

    SceneObject& hips = root.RequireDescendant("Hips");
    auto& ragdoller = root.Add<AnimatorRagdoller>();
    ragdoller.RootBone = hips.GetTransform();
    // The hips must be a zone, or they have no Rigidbody to find here.
    ragdoller.RootChildBody = hips.Require<Rigidbody>();
    ragdoller.Head = hips.RequireDescendant("Head").GetTransform();
    ragdoller.LeftToes = hips.RequireDescendant("LeftFoot").GetTransform();
    ragdoller.RightToes = hips.RequireDescendant("RightFoot").GetTransform();

    // The shadow belongs to the root, which a thrown body leaves behind.
    auto& shadow = root.RequireDescendant("Shadow").Require<BlobShadow>();
    // Hidden only while the body lies loose, and shown again as soon as it begins to get up.
    ragdoller.StateChanged.Add(
        &shadow, [&] { shadow.SetEnabled(ragdoller.State() != AnimatorRagdoller::RagdollState::Ragdolled); });

    auto& thrower = root.Add<CharacterThrowMove>();
    thrower.Duration = 0.25f;
    thrower.ForceFactor = 9;
    thrower.MaxThrowForce = 280;
}

bool IsZone(const ModelNode& node)
{
    return node.Extras.Has("hitBone");
}

void AddZoneShape(SceneObject& bone, const NodeExtras& zone)
{
    // "zoneAxis" is an index into this: 0 for right, 1 for up, 2 for forward. Any other whole
    // number throws.
    constexpr std::array Axes{Axis::Right, Axis::Up, Axis::Forward};

    if (zone.Has("zoneSize"))
        bone.Add<BoxCollider>().SetSize(zone.Vector("zoneSize"));
    else
        bone.Add<CapsuleCollider>().SetShape(zone.Number("zoneRadius"), zone.Number("zoneHeight"),
                                             Axes.at(size_t(zone.Number("zoneAxis"))));
    // Finds whichever of the two shapes was just added, so the bone must not have another collider
    // already.
    bone.Require<Collider>().SetCenter(zone.Vector("zoneCenter"));
    bone.Add<BodyPart>().Bone = HitBoneOf(zone);
}

}  // namespace Thalor::Content::Enemies
