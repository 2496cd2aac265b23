/*
 * Checks a model from its file to the scene: node places and extras, skinning, shared meshes and
 * materials, and the loading of the packaged models. Broken input is tested at two levels, a
 * missing node or clip in a good model and a file that cannot be used, and both must log an error
 * and still give something to draw. Keyframe lookup is tested by itself, without a puppet.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "support/PuppetTest.h"

namespace Thalor {
namespace {

using ModelTest = PuppetTest;

TEST_F(ModelTest, NodesArriveInTheEnginesSpace)
{
    EXPECT_LT(glm::distance(Bone("RightHand").Position(), Vector3(1.2f, 1.6f, 0)), 1e-5);
    EXPECT_LT(glm::distance(Bone("Lid").Position(), Vector3(-1.9f, 0.25f, 1)), 1e-5);
    // Column 3 of the matrix is its translation, so the model's own node arithmetic is held
    // against the place of the instantiated bone.
    EXPECT_LT(glm::distance(Vector3(PuppetModel->NodeToModel(PuppetModel->Node("Lid"))[3]), Bone("Lid").Position()),
              1e-5);

    const NodeExtras& extras = PuppetModel->Node("Hips").Extras;
    EXPECT_EQ(extras.Number("mass"), 12);
    EXPECT_EQ(extras.Text("hitBone"), "Hips");
    EXPECT_EQ(extras.Vector("zoneCenter"), Vector3(0.1f, 0.2f, 0.3f));
    // The key exists but holds text, so asking for a number must give the fallback.
    EXPECT_EQ(extras.Number("hitBone", -1), -1);
}

TEST_F(ModelTest, TheSkinFitsItsBonesAndItsTrianglesFaceOutward)
{
    const auto& renderer = Puppet.RequireDescendant("Body").Require<SkinnedMeshRenderer>();
    const MeshData& mesh = renderer.SharedMesh->Data();
    for (size_t vertex = 0; vertex < mesh.Positions.size(); ++vertex) {
        const int bone = mesh.BoneWeights[vertex].Bones[0];
        const Vector3 rest = mesh.Positions[vertex];
        // The bind pose takes the vertex into the bone's space and the bone's matrix brings it
        // back, so an unposed puppet must give the rest position again. Posing the bones before
        // this loop would break the comparison.
        EXPECT_LT(glm::distance(Vector3(renderer.Bones[bone]->LocalToWorld() * mesh.BindPoses[bone] * Vector4(rest, 1)),
                                rest),
                  1e-5);
        EXPECT_TRUE(rest.x < 0.5f || renderer.Bones[bone] == &Bone("UpperArm"));
    }

    // Recomputes the normals on a copy from the order of the triangles' corners. A triangle wound
    // the wrong way would give a normal opposed to the stored one and a negative dot product; 0.9
    // allows about 25 degrees between them.
    MeshData fromWinding = mesh;
    fromWinding.CalculateNormals();
    for (size_t vertex = 0; vertex < mesh.Positions.size(); ++vertex)
        EXPECT_GT(glm::dot(fromWinding.Normals[vertex], mesh.Normals[vertex]), 0.9f);
}

TEST_F(ModelTest, OneNodeComesWithItsBranchAndSharesItsMeshAndMaterial)
{
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& crate = PuppetModel->Instantiate(holder, "Crate");
    ASSERT_EQ(crate.ChildCount(), 1);
    EXPECT_EQ(crate.Child(0).Name, "Lid");
    EXPECT_EQ(PuppetModel->Instantiate(holder, "Leg").ChildCount(), 0);

    const auto& renderer = crate.Require<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMesh, Puppet.RequireDescendant("Crate").Require<MeshRenderer>().SharedMesh);
    EXPECT_TRUE(renderer.SharedMaterial()->DoubleSided);
    EXPECT_EQ(renderer.SharedMaterial()->MainTexture()->Width(), 2);

    EXPECT_FALSE(PuppetModel->Instantiate(holder, "Body").Get<SkinnedMeshRenderer>()) << "its bones were left behind";
}

TEST_F(ModelTest, AMissingNodeOrClipIsLoggedAndStoodInFor)
{
    EXPECT_TRUE(PuppetModel->Instantiate(Puppet, "Wing").Get<MeshRenderer>());
    EXPECT_EQ(Logs.Take(LogType::Error, "puppet has no node Wing"), 1);
    EXPECT_GT(PuppetModel->Clip("Fly")->Length, 0);
    EXPECT_EQ(Logs.Take(LogType::Error, "puppet has no clip Fly"), 1);
}

TEST_F(ModelTest, AMissingOrDamagedFileGivesOneErrorAndAVisibleStandInThatAnimates)
{
    const std::string good = Files::ReadText(TestData("puppet.glb"));
    // Changes the first match in a fresh copy. If puppet.glb no longer contains the text, find
    // returns npos and replace throws, so the test cannot go on with an undamaged file.
    const auto spoilt = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    Files::Write(DataDir.Path() / "cut.glb", good.substr(0, good.size() / 2));
    // Both replacements are as long as what they replace, so the chunk lengths stored in the GLB
    // still hold and the damage is confined to the child index or the count.
    Files::Write(DataDir.Path() / "ring.glb", spoilt("\"children\":[1,", "\"children\":[0,"));
    Files::Write(DataDir.Path() / "overrun.glb", spoilt("\"count\":24", "\"count\":99"));

    for (const char* name : {"missing.glb", "cut.glb", "ring.glb", "overrun.glb"}) {
        const auto model = Assets::Load<Model>((DataDir.Path() / name).string());
        SceneObject& wearer = SceneObject::Create("Wearer");
        EXPECT_EQ(model->Instantiate(wearer).Require<MeshRenderer>().SharedMaterial(), Material::Missing());

        auto machine = std::make_shared<StateMachine>(model);
        machine->AddLayer("Base").MaskedTo({"Spine"}).AddState("Idle");
        wearer.Add<Animator>().SetMachine(machine);
        RunFrames(2);
        EXPECT_EQ(Logs.Take(LogType::Error, name), 1);
    }
}

TEST_F(ModelTest, EveryPackagedModelLoads)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("models")))
        if (entry.path().extension() == ".glb") {
            EXPECT_FALSE(Model::Load(entry.path())->IsStandIn());
        }
}

TEST(KeyframesTest, UnevenKeysAreFoundAndTheEndsHold)
{
    // Two keys share the time 1.2, which makes a jump: just before it the value nears 2, and at
    // 1.2 itself the later key's 10 counts. Between keys the value is linear, so 1.15 lies halfway
    // from 1 to 2 and gives 1.5, and 9.75 gives 25. Times before the first key or after the last
    // take the end values.
    const Keyframes<Vector3> keys{
        {1, 1.1f, 1.2f, 1.2f, 9, 9.5f, 10},
        {Vector3(0), Vector3(1), Vector3(2), Vector3(10), Vector3(10), Vector3(20), Vector3(30)}};
    for (const auto& [time, value] :
         {std::pair(0.0f, 0.0f), {1.15f, 1.5f}, {1.2f, 10.0f}, {8.9f, 10.0f}, {9.75f, 25.0f}, {11.0f, 30.0f}})
        EXPECT_NEAR(keys.Sample(time).x, value, 1e-4) << time;
}

}  // namespace
}  // namespace Thalor
