#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/attack/AISpawner.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/player/GunReach.h"
#include "game/core/GameEvents.h"
#include "game/enemies/EnemyDencity.h"
#include "game/enemies/WalkerEnemyController.h"
#include "game/enemies/effects/StandClearOfGun.h"
#include "game/paths/AIWalker.h"
#include "support/BattleTest.h"

namespace Thalor::Game {
namespace {

using enum EnemyType;

/// Those that fight at the post, each tier of each.
constexpr std::array Recruits{Soldier1, Hyena1,   Soldier2, Giant1, Hyena2,   Soldier3, Hyena3,
                              Giant2,   Soldier4, Hyena4,   Giant3, Soldier1, Giant4,   Hyena1};

/// A box turned any way in the world.
struct Block {
    Block(const Matrix4& toWorld, const Bounds& box) : Center(toWorld * Vector4(box.Center, 1))
    {
        for (int i = 0; i < 3; ++i) {
            const Vector3 axis(toWorld[i]);
            Half[i] = box.Extents[i] * glm::length(axis);
            Axes[i] = Math::Normalized(axis);
        }
    }

    /// Half its width across that direction.
    float Spread(Vector3 direction) const
    {
        return Half.x * std::abs(glm::dot(Axes[0], direction)) + Half.y * std::abs(glm::dot(Axes[1], direction)) +
               Half.z * std::abs(glm::dot(Axes[2], direction));
    }

    Vector3 Center;
    std::array<Vector3, 3> Axes;
    Vector3 Half;
};

/// By separating axes: the faces of both, and the crossings of their edges.
bool Meet(const Block& a, const Block& b)
{
    std::vector<Vector3> directions(a.Axes.begin(), a.Axes.end());
    directions.insert(directions.end(), b.Axes.begin(), b.Axes.end());
    for (const Vector3& u : a.Axes)
        for (const Vector3& v : b.Axes)
            if (const Vector3 cross = glm::cross(u, v); glm::length(cross) > 1e-4f)
                directions.push_back(Math::Normalized(cross));
    const Vector3 between = b.Center - a.Center;
    return std::ranges::none_of(directions, [&](Vector3 direction) {
        return std::abs(glm::dot(between, direction)) > a.Spread(direction) + b.Spread(direction);
    });
}

std::vector<Block> BlocksOf(const SkinnedMeshRenderer& skin)
{
    std::vector<SkinnedMeshRenderer::BoneBox> boxes;
    skin.GetBoneBoxes(boxes);
    std::vector<Block> blocks;
    for (const SkinnedMeshRenderer::BoneBox& bone : boxes)
        blocks.emplace_back(bone.ToWorld, bone.Box);
    return blocks;
}

/// Each weapon on its post, with walkers of every kind and tier coming to fight there, turning the gun onto the
/// nearest, and the dead falling where they stood, some of them flung at the gun by a blast.
class ClearOfGun : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static constexpr double Battle = 70;           ///< Seconds.
    static constexpr double RecruitEvery = 1.5;    ///< Seconds.
    static constexpr double FightBeforeDeath = 6;  ///< Seconds that a walker stands at the post before it is killed.

    explicit ClearOfGun(Display output = Display::None) : BattleTest(output)
    {
        Profile().SelectedWP = GetParam();
        StartPeace();
        ThePlayer().GetHealth()->Invincible = true;
    }

    static AISpawner& RoadAhead()
    {
        for (AISpawner* spawner : Scenes::FindAll<AISpawner>())
            if (spawner->Id == 1)
                return *spawner;
        throw std::runtime_error("The road ahead has no spawner");
    }

    /// The weapon's meshes and the arms' bones, as they stand this frame.
    static std::vector<Block> TheGun()
    {
        std::vector<Block> gun;
        for (const MeshRenderer* mesh : ThePlayer().GetObject().GetAllInChildren<MeshRenderer>()) {
            if (!mesh->IsEnabled() || !mesh->SharedMesh)
                continue;
            if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(mesh))
                std::ranges::copy(BlocksOf(*skin), std::back_inserter(gun));
            else
                gun.emplace_back(mesh->GetTransform().LocalToWorld(), mesh->SharedMesh->LocalBounds());
        }
        return gun;
    }

    /// Whether some part of an enemy, alive or dead, is inside the weapon or the arms where the camera sees it.
    static bool IsAnyEnemyInTheGun()
    {
        const std::vector<Block> gun = TheGun();
        for (const WalkerEnemyController* enemy : Scenes::FindAll<WalkerEnemyController>())
            for (const SkinnedMeshRenderer* skin : enemy->GetObject().GetAllInChildren<SkinnedMeshRenderer>())
                for (const Block& part : BlocksOf(*skin)) {
                    if (!Camera::Main()->Sees({part.Center, Vector3(glm::length(part.Half))}))
                        continue;
                    if (std::ranges::any_of(gun, [&](const Block& piece) { return Meet(part, piece); }))
                        return true;
                }
        return false;
    }

    void Recruit(EnemyType type)
    {
        AISpawner& road = RoadAhead();
        SubAttackData recruit;
        recruit.Enemies = {type};
        road.GetObject().Require<AISpawnerFeed>().SetData(std::move(recruit));
        road.Spawn();
    }

    /// Bullets for some, and for the others a blast from behind them that throws them at the gun.
    void KillThoseWhoHaveFought()
    {
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            auto* enemy = dynamic_cast<WalkerEnemyController*>(actor.Get());
            if (!enemy || enemy->Walker->IsMoving)
                continue;
            double& since = m_StandingSince.try_emplace(enemy, Time::Now()).first->second;
            if (Time::Now() - since < FightBeforeDeath)
                continue;
            Framework::HitEventArgs hit({}, m_Kills++ % 2 ? Framework::HitType::Explosion : Framework::HitType::Bullet,
                                        Framework::HitSource::Player, {});
            hit.Damage = 1e6f;
            hit.Point = enemy->GetTransform().Position();
            hit.Normal = Framework::MathHelper::HorizontalDirectionNormalized({}, hit.Point);
            enemy->Events()->RaiseHit(nullptr, hit);
        }
    }

    /// Until every living one stands at the post.
    bool WaitForTheStand(double seconds)
    {
        const auto isStanding = [] {
            for (const Ref<Actor>& actor : ActorManager::AliveEnemies())
                if (static_cast<const WalkerEnemyController&>(*actor).Walker->IsMoving)
                    return false;
            return true;
        };
        return RunUntil(
            [&] {
                if (const Actor* nearest = NearestEnemy())
                    SteerTowards(nearest->FireTarget->Position());
                return isStanding();
            },
            seconds);
    }

    /// Keeps in `deepest` the metres by which a walk that has just ended came nearer the post than it was to end.
    void NoteWhereWalksEnd(float& deepest)
    {
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies()) {
            const auto* enemy = dynamic_cast<const WalkerEnemyController*>(actor.Get());
            const auto* clear = enemy ? enemy->GetObject().Get<StandClearOfGun>() : nullptr;
            if (!clear || enemy->Walker->IsMoving)
                continue;
            const float within =
                clear->StopDistance() - Framework::MathHelper::HorizontalDistance(ActorManager::EnemyTarget(),
                                                                                  enemy->GetTransform().Position());
            // A walker that has not set out yet stands far beyond.
            if (within > -AtThePost && m_Stood.insert(enemy).second)
                deepest = std::max(deepest, within);
        }
    }

    static constexpr float AtThePost = 4;  ///< Metres beyond its walk's end within which a walker stands at the post.

    std::set<const Actor*> m_Stood;  ///< Those whose walk has ended.
    std::map<const Actor*, double> m_StandingSince;
    int m_Kills = 0;
};

INSTANTIATE_TEST_SUITE_P(, ClearOfGun, testing::Range(101, 108));

TEST_P(ClearOfGun, NoEnemyAliveOrFallingIsDrawnThroughTheWeaponOrTheArms)
{
#ifdef THALOR_ADDRESS_SANITIZER
    GTEST_SKIP() << "A 70 s battle takes minutes under the sanitizers; the optimised build fights it with every weapon";
#endif
    const float reach = GunReach::Radius();
    EXPECT_GT(reach, 1);
    EXPECT_LT(reach, 4);

    // Though they stand farther out, their blows must still land.
    std::set<EnemyType> struck;
    const Subscription listening = GameEvents::PlayerInjored.Add([&](const Framework::HitEventArgs& hit) {
        const SceneObject* hitter = hit.Hitter().Get();
        if (const auto* enemy = hitter ? hitter->GetInParents<EnemyController>() : nullptr)
            struck.insert(enemy->EnemyType);
    });
    int framesInTheGun = 0;
    int framesAtThePost = 0;
    float overrun = 0;
    size_t recruited = 0;
    double nextRecruit = Time::Now();
    const double end = Time::Now() + Battle;
    while (Time::Now() < end) {
        if (recruited < Recruits.size() && Time::Now() >= nextRecruit) {
            Recruit(Recruits[recruited++]);
            nextRecruit = Time::Now() + RecruitEvery;
        }
        if (const Actor* nearest = NearestEnemy())
            SteerTowards(nearest->FireTarget->Position());
        KillThoseWhoHaveFought();
        RunFrames();
        framesInTheGun += IsAnyEnemyInTheGun();
        framesAtThePost += !m_StandingSince.empty();
        NoteWhereWalksEnd(overrun);
    }
    fmt::print(
        "weapon {}: reach {:.2f} m, {} kills, {} frames with someone in the gun, walks ended up to {:.2f} m past "
        "their end\n",
        GetParam(), reach, m_Kills, framesInTheGun, overrun);
    GameEvents::PlayerInjored.Remove(listening);
    EXPECT_EQ(struck, std::set<EnemyType>(Recruits.begin(), Recruits.end()));
    EXPECT_GE(m_Kills, int(Recruits.size()) / 2);
    EXPECT_GT(framesAtThePost, 0);
    EXPECT_EQ(framesInTheGun, 0);
    // A walker brakes before its walk's end, and not past it.
    EXPECT_LT(overrun, 0.05f);
}

/// Clubs on one bone of a walker that stands at the post, held level across the way to it.
class ClubAcrossTheReach : public BattleTest {
protected:
    static constexpr float Thickness = 0.1f;
    /// Metres that a part of a club comes within the weapon's reach.
    static constexpr float Within = 0.15f;

    ClubAcrossTheReach() { StartPeace(); }

    /// A beam 8 m long whose near side is so far from the post, and whose vertices lie in pairs of slices, one pair
    /// to each quarter of its length, so that each quarter's box is nearly 2 m long. The third quarter is the one
    /// straight before the post, from 0.9 m to the left of it to 0.9 m to the right.
    static std::vector<Vector3> Beam(float nearSide)
    {
        std::vector<Vector3> vertices;
        for (const float x : {-5.0f, -3.08f, -2.92f, -1.08f, -0.92f, 0.92f, 1.3f, 3.0f})
            for (const float y : {-Thickness, Thickness})
                for (const float z : {nearSide, nearSide + Thickness})
                    vertices.emplace_back(x, y / 2, z);
        return vertices;
    }

    /// Holds the club so high in the world for a few frames, and gives how far the walker was moved.
    float Moved(float height, std::vector<Vector3> vertices)
    {
        const Vector3 post = ActorManager::EnemyTarget();
        MeshData data;
        data.Positions = std::move(vertices);
        data.BindPoses.assign(1, Matrix4(1));
        data.BoneWeights.assign(data.Positions.size(), BoneWeight{});
        SceneObject& walker = SceneObject::Create("Walker");
        walker.GetTransform().SetPosition({post.x, height, post.z});
        SceneObject& club = walker.AddChild("Club");
        auto& skin = club.Add<SkinnedMeshRenderer>();
        skin.SharedMesh = std::make_shared<Mesh>(std::move(data));
        skin.Bones = {club.GetTransform()};
        walker.Add<StandClearOfGun>();

        RunFrames(2);
        const float moved = Framework::MathHelper::HorizontalDistance(post, walker.GetTransform().Position());
        walker.Destroy();
        RunFrames();
        return moved;
    }
};

TEST_F(ClubAcrossTheReach, IsPushedOutThoughNoCornerOfItComesIn)
{
    EXPECT_NEAR(Moved(GunReach::Of().Top - 0.5f, Beam(GunReach::Radius() - Within)), Within, 0.01f);
}

TEST_F(ClubAcrossTheReach, RaisedOverTheWeaponStaysWhereItIs)
{
    EXPECT_EQ(Moved(GunReach::Of().Top + 0.5f, Beam(GunReach::Radius() - Within)), 0);
}

TEST_F(ClubAcrossTheReach, WithAHookAtItsEndStaysWhereItIsWhileNeitherComesIn)
{
    // The hook comes back towards the post, 3 m to the right of it: a box round the whole club would take in the
    // room between the two, which the weapon reaches.
    const float reach = GunReach::Radius();
    std::vector<Vector3> club = Beam(reach + 2 * Within);
    for (const float x : {2.9f, 3.0f})
        for (const float y : {-Thickness, Thickness})
            club.emplace_back(x, y / 2, reach - 2 * Within);
    EXPECT_EQ(Moved(GunReach::Of().Top - 0.5f, club), 0);
}

/// The smallest weapon and the largest, with each kind at the post, as the player sees them, standing and falling.
class PostPictures : public ClearOfGun {
protected:
    PostPictures() : ClearOfGun(Display::Offscreen) { Screen::SuspendDrawing(true); }

    static void HoldBackEscorts()
    {
        for (EnemyDencity* escort : Scenes::FindAll<EnemyDencity>())
            escort->SetEnabled(false);
    }

    void Snap(std::string_view what)
    {
        EXPECT_FALSE(IsAnyEnemyInTheGun()) << what;
        Snapshot().SavePng(PicturePath(fmt::format("post-{}-{}", GetParam(), what)));
    }
};

INSTANTIATE_TEST_SUITE_P(, PostPictures, testing::Values(102, 107));

TEST_P(PostPictures, EachKindStandsAndFallsInSightAndClearOfTheWeapon)
{
#ifdef THALOR_ADDRESS_SANITIZER
    GTEST_SKIP()
        << "The software rasteriser under the sanitizers takes minutes a picture; the optimised build draws them";
#endif
    for (const auto& [kind, type] : {std::pair{"soldier", Soldier2}, {"hyena", Hyena2}, {"giant", Giant1}}) {
        const bool isGiant = type == Giant1;
        for (int i = 0; i < (isGiant ? 1 : 3); ++i) {
            Recruit(type);
            RunSeconds(0.6);
        }
        // A giant comes alone: the soldiers that it calls up would stand between it and the gun.
        HoldBackEscorts();
        ASSERT_TRUE(WaitForTheStand(60)) << kind;
        RunSeconds(2);
        WaitForTheStand(1);
        Snap(fmt::format("{}-standing", kind));
        const Actor* nearest = NearestEnemy();
        ASSERT_TRUE(nearest);
        EXPECT_TRUE(Camera::Main()->Sees({nearest->FireTarget->Position(), Vector3(0.3f)})) << kind;
        // A lone giant's last hit is a blast, as of the big shot, which flings no giant: a bullet would bring the
        // close-kill camera, and the view would leave the post.
        for (const Ref<Actor>& actor : ActorManager::AliveEnemies())
            Kill(*actor,
                 actor.Get() == nearest && !isGiant ? Framework::HitType::Bullet : Framework::HitType::Explosion);
        RunSeconds(0.8);
        EXPECT_FALSE(CloseKillCamera::IsMotionEnable()) << kind;
        Snap(fmt::format("{}-falling", kind));
        RunSeconds(8);
    }

    // And the view that the last kill of an attack brings, when it is a giant that fought at the post.
    Recruit(Giant1);
    RunSeconds(0.6);
    HoldBackEscorts();
    ASSERT_TRUE(WaitForTheStand(60));
    RunSeconds(2);
    Kill(*NearestEnemy());
    ASSERT_TRUE(CloseKillCamera::IsMotionEnable());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 5));
    RunSeconds(1);
    Snap("giant-close-kill");
}

}  // namespace
}  // namespace Thalor::Game
