#include "content/battle/Attack.h"

#include "content/catalogue/Tuning.h"
#include "content/world/Battlefield.h"
#include "framework/core/math/MathHelper.h"
#include "game/attack/AISpawner.h"
#include "game/attack/AttackDirection.h"
#include "game/attack/AttackManager.h"
#include "game/paths/AIPath.h"
#include "game/paths/AIPathNodeGrid.h"
#include "game/paths/PlayerAttackPoints.h"

namespace Thalor::Content {

using namespace Game;

namespace {

// A road is laid out along its own +z, which points away from the post. Lengths are metres.

constexpr std::array RoadNames{"North", "East", "South", "West"};  ///< Clockwise from +z.
/// From left to right as the enemy sees them.
constexpr std::array Lanes{3.0f, 0.0f, -3.0f};
constexpr float FarthestRow = 78;
constexpr float RowSpacing = 8;
constexpr int RowCount = 9;
constexpr std::array FlyStarts{Vector3(-25, 30, 120), Vector3(25, 26, 120)};

struct SpawnerPlan {
    int Id;
    size_t Road;
    float Distance;
    int StartWave;
    float DifficultyFactor;
};

struct AttackTuning {
    float MinSpawnInterval;
    float MaxSpawnInterval;
    int HardestAttack;
    std::vector<SpawnerPlan> Spawners;
};

SpawnerPlan ReadSpawner(const DataNode& node)
{
    const auto road = std::ranges::find(RoadNames, node["road"].AsText());
    if (road == RoadNames.end())
        node["road"].Fail("must be North, East, South or West");
    const float distance = Tuning::Positive(node["distance"]);
    if (distance > FarthestRow)
        node["distance"].Fail(fmt::format("lies beyond the end of the road, at {}", FarthestRow));
    return {.Id = node["id"].AsInt(),
            .Road = size_t(road - RoadNames.begin()),
            .Distance = distance,
            .StartWave = Tuning::AtLeast(1, node["start_wave"]),
            .DifficultyFactor = Tuning::Positive(node["difficulty_factor"])};
}

AttackTuning ReadAttackTuning()
{
    const DataNode file = Tuning::Load("attack");
    AttackTuning tuning{.MinSpawnInterval = Tuning::Positive(file["min_spawn_interval"]),
                        .MaxSpawnInterval = Tuning::Positive(file["max_spawn_interval"]),
                        .HardestAttack = Tuning::AtLeast(1, file["hardest_attack"]),
                        .Spawners = {}};
    for (const DataNode& node : Tuning::SomeItems(file["spawners"])) {
        const SpawnerPlan plan = ReadSpawner(node);
        if (std::ranges::count(tuning.Spawners, plan.Id, &SpawnerPlan::Id) > 0)
            node["id"].Fail("is another spawner's too");
        tuning.Spawners.push_back(plan);
    }
    if (std::ranges::count(tuning.Spawners, 1, &SpawnerPlan::StartWave) == 0)
        file["spawners"].Fail("one must be open in wave 1");
    return tuning;
}

AIPathNode& AddNode(SceneObject& parent, Vector3 position)
{
    SceneObject& node = parent.AddChild("Node");
    node.GetTransform().SetLocalPosition(position);
    return node.Add<AIPathNode>();
}

AIPath& AddPath(SceneObject& road)
{
    SceneObject& path = road.AddChild("Path");
    std::array<std::array<AIPathNode*, RowCount>, Lanes.size()> nodes{};
    for (size_t lane = 0; lane < Lanes.size(); ++lane) {
        SceneObject& line = path.AddChild("Lane");
        line.Add<AIPathLine>().Index = int(lane);
        for (size_t row = 0; row < RowCount; ++row) {
            AIPathNode& node = AddNode(line, {Lanes[lane], 0, FarthestRow - RowSpacing * float(row)});
            nodes[lane][row] = &node;
            node.Level = int(row);
            node.LineIndex = int(lane);
            if (row > 0)
                nodes[lane][row - 1]->Front = node;
            if (lane > 0) {
                node.Left = nodes[lane - 1][row];
                node.Left->Right = node;
            }
        }
    }

    // Not below the path, whose first row they would join.
    SceneObject& sky = road.AddChild("FlyStarts");
    auto& graph = path.Add<AIPath>();
    for (const Vector3& start : FlyStarts)
        graph.FlyStarts.push_back(AddNode(sky, start));
    return graph;
}

void AddSpawner(SceneObject& road, AIPath& path, const SpawnerPlan& plan)
{
    SceneObject& object = road.AddChild(fmt::format("Spawner{}", plan.Id));
    object.GetTransform().SetLocalPose({0, 0, plan.Distance}, Math::Euler(0, 180, 0));

    auto& feed = object.Add<AISpawnerFeed>();
    feed.CycleLocations = true;
    for (float lane : Lanes) {
        SceneObject& location = object.AddChild("Location");
        location.GetTransform().SetLocalPosition({lane, 0, 0});
        location.Add<AISpawnPoint>().Path = path;
        feed.Locations.push_back(location.GetTransform());
    }

    auto& spawner = object.Add<AISpawner>();
    spawner.Id = plan.Id;
    spawner.StartWave = plan.StartWave;
    spawner.DifficultyFactor = plan.DifficultyFactor;
}

void AddRoad(SceneObject& attack, size_t index, std::span<const SpawnerPlan> spawners)
{
    SceneObject& road = attack.AddChild(RoadNames[index]);
    road.GetTransform().SetLocalEulerAngles({0, 90 * float(index), 0});
    road.Add<AttackDirection>();
    AIPath& path = AddPath(road);
    for (const SpawnerPlan& plan : spawners)
        if (plan.Road == index)
            AddSpawner(road, path, plan);
}

/// Wide enough that those who come to fight at the post from one road stop apart, but inside where the nearest of
/// them stop, beside the smallest weapon, so that each stops on its way to its point.
constexpr float AttackRingRadius = 3.5f;

void AddAttackPoints(SceneObject& attack)
{
    SceneObject& post = attack.AddChild("AttackPoints");
    post.GetTransform().SetLocalPosition(BattlefieldMark("Post"));
    const auto& ring =
        post.Add<PlayerAttackPoints>([](PlayerAttackPoints& points) { points.Radius = AttackRingRadius; });
    for (const Vector3& bearing : Framework::MathHelper::GetCirclePath(ring.Count))
        AddNode(post, bearing * ring.Radius);
}

}  // namespace

void CheckAttackTuning()
{
    ReadAttackTuning();
}

void BuildAttack(SceneObject& attack)
{
    const AttackTuning tuning = ReadAttackTuning();
    auto& manager = attack.Add<AttackManager>();
    manager.MinSpawnInterval = tuning.MinSpawnInterval;
    manager.MaxSpawnInterval = tuning.MaxSpawnInterval;
    manager.HardestAttack = tuning.HardestAttack;

    attack.Add<AIPathNodeGrid>();
    for (size_t road = 0; road < RoadNames.size(); ++road)
        AddRoad(attack, road, tuning.Spawners);
    AddAttackPoints(attack);
}

}  // namespace Thalor::Content
