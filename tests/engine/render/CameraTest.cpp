/*
 * Checks the camera's projections, the choice of the main camera, the notices about visibility and
 * pictures, and the values of the quality levels. Tests change the scene, run frames and then read
 * what a Witness heard or what a renderer says of itself; no pixel is examined.
 */
#include "engine/render/QualitySettings.h"
#include "support/RenderTest.h"

namespace Thalor {
namespace {

using Cameras = RenderTest;

struct Witness : Component {
    std::string Heard;

    void OnBecameVisible() override { Heard += "visible "; }
    void OnBecameInvisible() override { Heard += "invisible "; }
    void OnBeforeRender() override { Heard += "before "; }
    void OnAfterRender() override { Heard += "after "; }
};

TEST_F(Cameras, PointsRaysAndTheMatrixAgree)
{
    Eye->FieldOfView = 90;
    // At 90 degrees the view is 2 high to either side at depth 2, so y = 1 is halfway up: 360 +
    // 180 = 540, and likewise 640 + 180 = 820 across. The third value is the depth.
    EXPECT_LT(glm::distance(Eye->WorldToScreenPoint({1, 1, 2}), Vector3(820, 540, 2)), 0.01f);
    EXPECT_LT(Eye->WorldToScreenPoint({0, 0, -3}).z, 0);

    // Moved and turned about all three axes, so that a swapped axis or sign cannot cancel out.
    Eye->GetTransform().SetPose({3, 2, -1}, Math::Euler(20, 50, 10));
    const Vector3 point(9, 1, 6);
    for (const bool orthographic : {false, true}) {
        Eye->Orthographic = orthographic;
        const Vector3 onScreen = Eye->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(Eye->ScreenToWorldPoint(onScreen), point), 1e-4f);
        const Ray ray = Eye->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.Origin, point)), point), 1e-4f);
        const Vector4 clip = Eye->GetView().WorldToClip * Vector4(point, 1);
        EXPECT_LT(glm::distance(Vector2(clip) / clip.w * 0.5f + 0.5f, Vector2(Eye->WorldToViewportPoint(point))),
                  1e-5f);
    }
}

TEST_F(Cameras, TheMainOneIsTaggedAndEnabled)
{
    // A second camera that is enabled but not tagged: it must not step in once Eye is off.
    Spawn<Camera>();
    EXPECT_EQ(Camera::Main(), Eye.Get());
    Eye->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, VisibilityIsKnownAndAnnouncedWithNoGraphics)
{
    MeshRenderer& cube = AddShape(MeshShapes::Cube(), Material::Lit(), {0, 0, 10});
    auto& witness = cube.GetObject().Add<Witness>();
    // Visibility is announced to a disabled component too, unlike the notices before and after a
    // picture.
    witness.SetEnabled(false);
    // Notices come only when visibility changes, so the move to 10.5, with the cube still partly
    // in view, expects none.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "visible "},
        {[&] {
             cube.GetTransform().SetPosition({10.5f, 0, 10});
         },
         ""},
        {[&] {
             cube.GetTransform().SetPosition({12, 0, 10});
         },
         "invisible "},
        {[&] {
             Eye->GetTransform().LookAt({12, 0, 10});
         },
         "visible "},
        {[&] { Eye->CullingMask = MaskOf(3); }, "invisible "},
        {[&] { cube.GetObject().SetLayer(3); }, "visible "},
        {[&] { cube.SetEnabled(false); }, "invisible "},
    };
    for (const auto& [act, expected] : steps) {
        act();
        // The second frame would bring out a notice that is repeated without a change.
        RunFrames(2);
        EXPECT_EQ(std::exchange(witness.Heard, ""), expected);
    }
    EXPECT_FALSE(cube.IsVisible());
}

TEST_F(Cameras, ASkinnedMeshIsSeenWhereItsBonesAre)
{
    Transform& bone = AddSkinnedCube();
    // The renderer sits above the bone and does not move itself, so its bounds have to follow the
    // bone.
    const auto& renderer = *bone.GetObject().GetInParents<Renderer>();
    for (const float z : {20.0f, -20.0f}) {
        bone.SetPosition({0, 0, z});
        RunFrames();
        EXPECT_EQ(renderer.IsVisible(), z > 0);
    }
}

TEST_F(Cameras, OnlyEnabledNeighboursHearOfEachPicture)
{
    auto& witness = Eye->GetObject().Add<Witness>();
    RunFrames();
    witness.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(witness.Heard, "before after ");
}

TEST_F(Cameras, AQualityValueStaysWithItsLevelAndItsRun)
{
    // A level past the last is clamped to it, here 2.
    QualitySettings::SetLevel(9);
    EXPECT_EQ(QualitySettings::Level(), 2);
    // Current gives access to the level's own values: the change stays with level 2, and Restart
    // undoes it.
    QualitySettings::Current().Shadows = ShadowQuality::Disable;
    QualitySettings::SetLevel(1);
    EXPECT_EQ(QualitySettings::Current().Shadows, ShadowQuality::HardOnly);
    Restart();
    QualitySettings::SetLevel(2);
    EXPECT_EQ(QualitySettings::Current().Shadows, ShadowQuality::All);
}

}  // namespace
}  // namespace Thalor
