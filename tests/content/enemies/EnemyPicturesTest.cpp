/*
 * Saves pictures for people to look at and backs them with coarse checks that a machine can make.
 * Each enemy type is pictured walking, striking and falling, and has to stand near the middle of
 * its frame. Each daylight scene is pictured from two places, and has to have a middling
 * brightness with some contrast. Drawing is suspended for the enemy pictures, whose camera is
 * placed anew for each one.
 */
#include "BattlefieldTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {
namespace {

/// Leaves pictures of each type on its way in, at the post and as it falls, seen from beside it.
class EnemyPictures : public BattlefieldTest {
protected:
    // Time scale for the stretches between pictures. The waits are divided by it because they
    // count unscaled seconds: 4 / 3 of a second run here is 4 seconds of the game.
    static constexpr float Haste = 3;

    EnemyPictures() : BattlefieldTest(Display::Offscreen)
    {
        Screen::SuspendDrawing(true);
        Eye = SceneObject::Create("Eye", [](SceneObject& object) {
                  object.Tag = Camera::MainTag;
                  object.Add<Camera>().NearClip = 0.1f;
              }).Require<Camera>();
    }

    /// Frames the enemy from ahead of it and a little to its right, where its road is clear.
    void LookAt(const Enemy& enemy)
    {
        const Transform& body = enemy->GetTransform();
        const Vector3 head = enemy->GetObject().RequireDescendant("Head").GetTransform().Position();
        const Vector3 hips = HipsOf(enemy);
        const Vector3 middle = (head + hips) / 2.0f;
        // The camera's distance grows with the body. A head 1 above the hips gives a size of 3.4,
        // so the eye stands 1.7 * 3.4 + 1.5 = 7.28 away over the ground and 1.36 above the middle.
        const float size = 2.4f * glm::distance(head, hips) + 1;
        Vector3 side = body.Forward() + body.Right() * 0.6f;
        // Flattened before it is normalized, so a body that tips over while dying does not push
        // the camera up or down.
        side.y = 0;
        Eye->GetTransform().SetPosition(middle + glm::normalize(side) * (1.7f * size + 1.5f) + Axis::Up * 0.4f * size);
        Eye->GetTransform().LookAt(middle);
    }

    /// The enemy must stand in the middle part of the picture.
    void Snap(const Enemy& enemy, std::string_view type, std::string_view moment)
    {
        LookAt(enemy);
        Snapshot().SavePng(PicturePath(fmt::format("enemy-{}-{}", type, moment)));
        // Checked after saving, so a failure still leaves its picture. Viewport coordinates run
        // from 0 to 1 across the picture, and a positive z means that the hips are in front of the
        // camera.
        const Vector3 seen = Eye->WorldToViewportPoint(HipsOf(enemy));
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.1f && seen.y < 0.9f) << moment;
    }

    Ref<Camera> Eye;
};

TEST_F(EnemyPictures, EveryTypeWalksAttacksAndFalls)
{
    Time::SetScale(Haste);
    for (const EnemyType type : AllEnemyTypes) {
        const std::string_view name = NameOf(type);
        SCOPED_TRACE(name);
        // The types take turns at the spawners and start over past the last one; with 8 spawners,
        // type 9 would use index 1.
        const Enemy enemy = Release(type, size_t(type) % Spawners.size());
        RunSeconds(4 / Haste);
        Snap(enemy, name, "walking");

        ASSERT_TRUE(RunUntil([&] { return HasStruck(enemy); }, 60 / Haste)) << StateOf(enemy);
        // Back to normal speed before the blow is pictured, so the 0.9 seconds after the shot are
        // also 0.9 seconds of the fall.
        Time::SetScale(1);
        Snap(enemy, name, "attacking");

        Shoot(enemy, 1e6f);
        RunSeconds(0.9);
        ASSERT_TRUE(enemy->IsDead());
        Snap(enemy, name, "dying");
        enemy->DestroySelf();
        Time::SetScale(Haste);
        RunFrames();
    }
}

class DaylightPictures : public GameTest {
protected:
    DaylightPictures() : GameTest(Display::Offscreen) {}
};

/// Seen from the post and from above the road, each light leaves the field neither dark nor washed out.
TEST_F(DaylightPictures, EachLightShowsTheFieldInTones)
{
    struct View {
        std::string_view Name;
        Vector3 From, To;
    };
    const View views[] = {{"post", {0, 3, 0}, {0, 1, 30}}, {"field", {-25, 18, -25}, {10, 0, 35}}};
    for (const GlobalSettings::DayLight light :
         {GlobalSettings::DayLight::Day, GlobalSettings::DayLight::Night, GlobalSettings::DayLight::AfterNoon,
          GlobalSettings::DayLight::Morning}) {
        const std::string_view scene = GlobalSettings::SceneOf(light);
        Scenes::Load(scene);
        RunFrames(2);
        Camera& eye = SceneObject::Create("Eye", [](SceneObject& object) {
                          object.Tag = Camera::MainTag;
                          object.Add<Camera>().NearClip = 0.1f;
                      }).Require<Camera>();
        for (const View& view : views) {
            SCOPED_TRACE(fmt::format("{} from the {}", scene, view.Name));
            eye.GetTransform().SetPosition(view.From);
            eye.GetTransform().LookAt(view.To);
            const Bitmap picture = Snapshot(2);
            picture.SavePng(PicturePath(fmt::format("daylight-{}-{}", scene, view.Name)));

            double sum = 0, squares = 0;
            int count = 0;
            // Every fourth pixel in both directions, one in sixteen, is enough for an average.
            for (int y = 0; y < picture.Height(); y += 4)
                for (int x = 0; x < picture.Width(); x += 4) {
                    const Color pixel = picture.Pixel(x, y);
                    // The Rec. 709 weights add up to 1, so luma stays in the range of the color
                    // channels.
                    const double luma = 0.2126 * pixel.R + 0.7152 * pixel.G + 0.0722 * pixel.B;
                    sum += luma;
                    squares += luma * luma;
                    ++count;
                }
            const double mean = sum / count;
            // Standard deviation, as the root of the mean square less the squared mean. Half the
            // pixels at 0.2 and half at 0.6 give a mean of 0.4 and a spread of sqrt(0.2 - 0.16) =
            // 0.2. A single flat tone has next to no spread and fails, however good its mean.
            const double spread = std::sqrt(squares / count - mean * mean);
            EXPECT_GT(mean, 0.08);
            EXPECT_LT(mean, 0.8);
            EXPECT_GT(spread, 0.04);
        }
    }
}

}  // namespace
}  // namespace Thalor::Game
