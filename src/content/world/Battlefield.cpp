/*
 * Registers one scene for each time of day, all built from the same model set and differing only
 * in their daylight. When a scene is built, the set is added first, and the later steps look up
 * its parts by node name to make them solid, dress the ground, attach the switches for quality and
 * season, and hang the heat haze. BattlefieldMark reads positions straight from the model, so it
 * needs no scene.
 */
#include "content/world/Battlefield.h"

#include "content/world/Sets.h"
#include "engine/animation/Model.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scene.h"
#include "game/battle/scenery/HeatHaze.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/battle/scenery/Seasons.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"

namespace Thalor::Content {

using namespace Game;
using Season = SeasonMaterials::Season;

namespace {

constexpr std::string_view SetName = "Battlefield";
constexpr float WalkableReach = 82;  ///< Metres from the post, along each road.
constexpr float WalkableHeight = 4;
constexpr size_t BraziersAtThePost = 4;
/// A layer that the haze's own camera does not draw.
constexpr int HazeLayer = Layers::Indices::Water;

/// Turns a drawn mesh into an unseen solid one.
void MakeSolid(SceneObject& object, int layer)
{
    auto& renderer = object.Require<MeshRenderer>();
    renderer.SetEnabled(false);
    // The mesh is read through the renderer, which stays on the object and is only switched off.
    const MeshData& mesh = renderer.SharedMesh->Data();
    object.Add<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(mesh.Positions, mesh.Indices));
    object.SetLayer(layer);
    object.Tag = Tags::Collision;
}

/// A pillar where the gun stands, on a layer that only the navigation mesh takes notice of.
void KeepWalkersOffPost(SceneObject& collision)
{
    SceneObject& pillar = collision.AddChild("PostPillar");
    pillar.SetLayer(Layers::Indices::Navigation);
    // At 16 metres the pillar is far taller than the walkable height of 4, so it blocks the post
    // at every level that the navigation mesh covers.
    pillar.Add<CapsuleCollider>().SetShape(1, 4 * WalkableHeight);
}

void AddCollision(SceneObject& set)
{
    SceneObject& collision = set.RequireDescendant("Collision");
    SceneObject& outskirts = collision.RequireDescendant("Outskirts");
    MakeSolid(collision.RequireDescendant("Walkable"), Layers::Indices::Ground);
    MakeSolid(collision.RequireDescendant("Obstacles"), Layers::Indices::Collision);
    MakeSolid(outskirts, Layers::Indices::Ground);

    // The outskirts are moved out from under the object that carries the navigation mesh: they
    // remain solid ground, but walkers are not led onto them.
    outskirts.SetParent(&set);
    KeepWalkersOffPost(collision);
    auto& navigation = collision.Add<NavMesh>();
    navigation.Settings.Area = Bounds{Vector3(0), {WalkableReach, WalkableHeight, WalkableReach}};
    navigation.Settings.CellSize = 0.4f;
    // Two cells of 0.4, the margin that walkers keep from obstacles.
    navigation.Settings.AgentRadius = 0.8f;
}

/// The ground's materials. A selected season knows them by identity, so they are made once in a run.
struct Sands {
    std::shared_ptr<Material> Plain;
    std::shared_ptr<Material> Rippled;
};

const Sands& SandsOf(const Renderer& ground)
{
    static RunWide<Sands> sands;
    // Only the first call looks at `ground`; later ones return the same two materials whatever
    // they are given.
    if (!sands->Plain) {
        sands->Plain = ground.SharedMaterial();
        sands->Rippled = std::make_shared<Material>(*sands->Plain);
        sands->Rippled->SetShader(Shader::Ground());
    }
    return sands;
}

SeasonMaterials::MaterialData InSpring(const std::shared_ptr<Material>& sand)
{
    auto green = std::make_shared<Material>(*sand);
    // Changes a copy, so the original sand stays as it is for the other seasons. The pair returned
    // runs from the original to its spring version.
    green->SetMainTexture(Assets::Load<Texture>("textures/world/SpringSand.png"));
    return {sand, green};
}

void DressGround(SceneObject& set)
{
    SceneObject& ground = set.RequireDescendant("Ground");
    const Sands& sands = SandsOf(*ground.GetInChildren<Renderer>());
    for (Renderer* sector : ground.GetAllInChildren<Renderer>()) {
        sector->CastShadows = false;
        // The rippled sand is the normal one, and the plain one replaces it at the "Low" quality.
        sector->SetMaterial(sands.Rippled);
        sector->GetObject().Add<QualityMaterial>().Materials = {{"Low", {sands.Plain}, 0}};
    }
    ground.Add<ShaderLOD>().GroundShaders = {Shader::Ground()};

    auto& seasons = set.Add<SeasonMaterials>();
    seasons.Roots = {set};
    // Both sands need a spring version, since the quality setting decides which of them the ground
    // is wearing.
    seasons.Seasons = {{Season::Spring, {InSpring(sands.Plain), InSpring(sands.Rippled)}}};
}

void AddSwitches(SceneObject& set)
{
    set.RequireDescendant("Details").Add<QualityObject>().MinQualityLevel = 1;
    set.Add<SeasonObject>().Data = {{Season::Spring, {set.RequireDescendant("Spring")}}};
    set.Add<DisableIfDynamicShadow>().Objects = {set.RequireDescendant("BlobShadows")};
    set.Add<CheckBloomOnStart>();

    auto& muzzleLights = set.Add<EnableWeaponLighting>();
    muzzleLights.LightColor = Color::Hex(0xFFC078);
    muzzleLights.LightRange = 6;
}

/// The air shimmers over the nearest braziers. That takes a second picture of the scene, so only at the best quality.
void AddHeatHaze(SceneObject& set)
{
    SceneObject& haze = set.AddChild("HeatHaze");
    haze.Add<QualityObject>();

    SceneObject& eye = haze.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    // The low depth has this camera draw ahead of those with a higher one, so its picture is ready
    // when the shimmer needs it.
    camera.Depth = -10;
    // The sheets bend what this camera sees, so they must not be in the picture themselves.
    camera.CullingMask = ~(MaskOf(HazeLayer) | Layers::UI);
    eye.Add<HeatHazeCamera>();

    const auto air = std::make_shared<Material>(Shader::HeatHaze());
    air->Blend = BlendMode::Alpha;
    // Takes the first children in the model's order, so the braziers nearest to the post must come
    // first there, and there must be at least four.
    for (const SceneObject* brazier : set.RequireDescendant("Braziers").Children().first(BraziersAtThePost)) {
        const Vector3 fire = brazier->GetTransform().Position();
        SceneObject& shimmer = haze.AddChild("Shimmer");
        shimmer.SetLayer(HazeLayer);
        // A world position is used as a local one, which holds as long as the set stands at the
        // origin, unturned and unscaled. The sheet is turned along the line from the post: a fire
        // at (3, 0, 4) gives the direction (3, 0, 4), level with the ground.
        shimmer.GetTransform().SetLocalPose(fire + Axis::Up * 1.3f, Math::LookRotation({fire.x, 0, fire.z}),
                                            {1.2f, 2, 1});
        auto& sheet = shimmer.Add<MeshRenderer>();
        sheet.SharedMesh = MeshShapes::Quad();
        sheet.SetMaterial(air);
        shimmer.Add<HeatHazeEffect>();
    }
}

void BuildBattlefield(SceneObject& root, const Daylight& daylight)
{
    SceneObject& set = AddSet(root, SetName, daylight);
    AddCollision(set);
    DressGround(set);
    AddSwitches(set);
    AddHeatHaze(set);
}

void RegisterBattlefield(GlobalSettings::DayLight light, const Daylight& daylight)
{
    // The daylight is captured by reference and used when the scene is built, so it must last as
    // long as the registration. Do not pass a temporary.
    Scenes::Register(GlobalSettings::SceneOf(light), [&daylight](Scene& scene) {
        scene.Add("World", [&](SceneObject& root) { BuildBattlefield(root, daylight); });
    });
}

}  // namespace

void RegisterBattlefields()
{
    using enum GlobalSettings::DayLight;
    RegisterBattlefield(Day, Daylights::Day);
    RegisterBattlefield(Night, Daylights::Night);
    RegisterBattlefield(AfterNoon, Daylights::AfterNoon);
    RegisterBattlefield(Morning, Daylights::Morning);
}

Vector3 BattlefieldMark(std::string_view name)
{
    const std::shared_ptr<Model> model = LoadSet(SetName);
    // The last column of the node's matrix is its position in the model's space.
    return Vector3(model->NodeToModel(model->Node(name))[3]);
}

}  // namespace Thalor::Content
