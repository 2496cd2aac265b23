/*
 * Checks that the scenery follows the settings, the calendar, the lights and the physics layers.
 * Most tests write to the shared settings or calendar, load a scene or spawn a few components, let
 * some frames pass, and then look objects up by name or read their materials. Settings and
 * calendar outlive a scene load, so what is set before a load decides how the scene comes up.
 * Other tests call a component's Apply, Face or Opposite directly after changing what it reads.
 */
#include "StandIns.h"
#include "content/world/Sets.h"
#include "engine/canvas/UiImage.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "framework/input/JoyButton.h"
#include "framework/weapons/presentation/MuzzleEffects.h"
#include "game/battle/scenery/FaceSun.h"
#include "game/battle/scenery/HeatHaze.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/battle/scenery/Seasons.h"
#include "game/battle/scenery/StaticCameraJoyButton.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Layers.h"
#include "support/GameTest.h"

namespace Thalor::Game {
namespace {

class SceneryTest : public GameTest {
protected:
    static Framework::Settings& Settings() { return GlobalSettings::MyInstance()->GetSettings(); }

    // ApplyQualitySettings is given no level, so the level has to be in the settings before the
    // call.
    static void SetQuality(int level)
    {
        Settings().QualityLevel = level;
        Settings().ApplyQualitySettings(true);
    }

    void Load(const char* scene)
    {
        Scenes::Load(scene);
        RunFrames(2);
    }

    // The quality test needs this lookup to miss what a level has hidden and to find it again when
    // the level brings it back.
    static bool Shows(const char* name) { return Scenes::FindObject(name); }
    // Looked up anew at each call, so that a material or texture swapped in meanwhile is seen.
    static std::shared_ptr<Material> Sand()
    {
        return Scenes::FindObject("GroundSand0")->Require<Renderer>().SharedMaterial();
    }
};

TEST_F(SceneryTest, TheBattlefieldFollowsTheQualityBothWays)
{
    Load("Night");
    // The order goes up by two and down by one, so the haze has to come and go again while the
    // details stay.
    for (int level : {0, 2, 1}) {
        SetQuality(level);
        EXPECT_EQ(Shows("Details"), level >= 1);
        EXPECT_EQ(Shows("HeatHaze"), level == 2);
        EXPECT_EQ(Sand()->GetShader(), level == 0 ? Shader::Lit() : Shader::Ground());
        // The limit belongs to the shader that all ground shares, so it holds at level 0 too,
        // where the sand is drawn with the plain lit one.
        EXPECT_EQ(Shader::Ground()->MaximumLod, level == 2 ? 200 : 100);
    }
    for (ShadowQuality shadows : {ShadowQuality::All, ShadowQuality::Disable}) {
        Settings().Shadows = shadows;
        Scenes::FindFirst<DisableIfDynamicShadow>()->Apply();
        EXPECT_EQ(Shows("BlobShadows"), shadows == ShadowQuality::Disable);
    }
}

TEST_F(SceneryTest, SpringGreensTheGroundAtEveryQualityForTheRestOfTheRun)
{
    Load("Day");
    const std::shared_ptr<Texture> dry = Sand()->MainTexture();
    EXPECT_FALSE(Shows("Spring"));

    // Asking also sets the calendar, and the last call leaves it in spring for the load of
    // "Morning" below. That call takes the last minute of a day whose morrow is already out of
    // season.
    const auto isSpring = [](CalendarTime now) {
        Calendar::Set(now);
        return SeasonMaterials::FindSeason() == SeasonMaterials::Season::Spring;
    };
    EXPECT_FALSE(isSpring({2026, 3, 11}));
    EXPECT_FALSE(isSpring({2026, 5, 11}));
    EXPECT_TRUE(isSpring({2026, 5, 10, 23, 59}));
    Load("Morning");
    EXPECT_TRUE(Shows("Spring"));

    // Spring is over by now, but the ground it greened stays green in a scene loaded later, under
    // either shader.
    Calendar::Set({2026, 5, 12});
    Load("AfterNoon");
    for (int level : {0, 2}) {
        SetQuality(level);
        EXPECT_NE(Sand()->MainTexture(), dry);
    }
}

TEST_F(SceneryTest, TheHazeShowsItsCamerasPictureAndGlowsOnlyWithBloom)
{
    // Quality and bloom are set before the load, so that the haze comes up with them.
    SetQuality(2);
    Settings().Bloom = false;
    Load("Day");
    RunFrames(3);
    const auto air = Scenes::FindObject("Shimmer")->Require<Renderer>().SharedMaterial();
    const auto picture = HeatHazeCamera::Instance()->GetCamera()->TargetTexture;
    EXPECT_EQ(picture->Width(), Screen::Width());
    EXPECT_EQ(air->MainTexture(), picture);
    EXPECT_EQ(air->GetInt("UsesImageEffects"), 0);

    Screen::SetResolution(Screen::Width() / 2, Screen::Height() / 2);
    RunSeconds(0.1f);
    // The camera is asked for its texture again, as a new screen size calls for a new picture, and
    // the haze must show that one.
    const auto resized = HeatHazeCamera::Instance()->GetCamera()->TargetTexture;
    EXPECT_EQ(resized->Width(), Screen::Width());
    EXPECT_EQ(air->MainTexture(), resized);
}

TEST_F(SceneryTest, BloomAndMuzzleLightsWaitForTheCameraAndThePlayer)
{
    SetQuality(2);
    Settings().Bloom = false;
    // Both start with neither camera nor player about, and have to keep looking until these appear
    // 2 s later.
    Spawn<CheckBloomOnStart>();
    Spawn<EnableWeaponLighting>();
    RunSeconds(2);

    SceneObject& eye = Spawn<Camera>().GetObject();
    eye.Tag = Camera::MainTag;
    const auto& post = eye.Add<PostProcessing>();
    auto& player = SpawnMortal<Defender>();
    ActorManager::SetMainPlayerId(player.Id);
    SceneObject& flash = player.GetObject().AddChild("Flash");
    flash.SetActive(false);
    flash.Add<Framework::Weapons::MuzzleFlash>();
    RunSeconds(4);
    EXPECT_FALSE(post.Bloom.Enabled);
    // The flash is switched off and must get its light all the same, and just one, however often
    // the component looks.
    EXPECT_EQ(flash.GetAll<Light>().size(), 1u);
}

TEST_F(SceneryTest, ThingsTurnByTheOnlyLightOrTheOneCalledSunLight)
{
    auto& dial = Spawn<FaceSun>();
    auto& sun = Spawn<Light>();
    sun.GetTransform().SetEulerAngles({30, 50, 0});
    const auto faces = [&](float yaw) {
        return Math::Angle(dial.GetTransform().Rotation(), Math::Euler(30, yaw, 0)) < 0.1f;
    };
    dial.Face();
    EXPECT_TRUE(faces(50));
    Spawn<Light>();
    dial.Opposite();
    // With two lights and neither called SunLight, Opposite leaves the dial alone; had it picked
    // the first, the yaw would be 230.
    EXPECT_TRUE(faces(50));
    sun.GetObject().Name = "SunLight";
    dial.Opposite();
    // The opposite turns the yaw by half a circle, 50 + 180 = 230, and keeps the pitch of 30.
    EXPECT_TRUE(faces(230));
}

TEST_F(SceneryTest, TheTurnButtonIsThereOnlyWithTheStaticCamera)
{
    const auto& picture = Spawn<UiImage>();
    const auto& button = picture.GetObject().Add<Framework::TouchInput::JoyButton>();
    auto& gate = picture.GetObject().Add<StaticCameraJoyButton>();
    EXPECT_FALSE(picture.IsEnabled() || button.IsEnabled());
    // The accessor gives a reference to the setting itself, and Apply then makes the gate read it.
    GlobalSettings::MyInstance()->DynamicCamera() = false;
    gate.Apply();
    EXPECT_TRUE(picture.IsEnabled() && button.IsEnabled());
}

TEST_F(SceneryTest, ShotsPassThroughTheirOwnSideAndStopAtTheOtherOrTheGround)
{
    using Layer = Layers::Indices;
    Load("Day");
    // Drops a ball from 3 m over a box centred at 1.5 m and gives the height at which it comes to
    // rest. On the box, whose top is at 2 m, the ball's centre stops at 2.5; if it falls through
    // to the ground, at 0.5.
    const auto restingHeight = [&](int shotLayer, int targetLayer) {
        SceneObject& target = Spawn<BoxCollider>().GetObject();
        target.SetLayer(targetLayer);
        target.GetTransform().SetPosition({0, 1.5f, 20});
        SceneObject& shot = Spawn<SphereCollider>().GetObject();
        shot.SetLayer(shotLayer);
        shot.GetTransform().SetPosition({0, 3, 20});
        shot.Add<Rigidbody>();
        RunSeconds(1.5);
        target.Destroy();
        shot.Destroy();
        // Destroyed objects last until the next frame, so the height is read before it runs. That
        // frame then clears the spot for the next pair.
        const float height = shot.GetTransform().Position().y;
        RunFrames();
        return height;
    };
    EXPECT_NEAR(restingHeight(Layer::PlayerBullet, Layer::EnemyCollider), 2.5f, 0.1f);
    EXPECT_NEAR(restingHeight(Layer::EnemyBullet, Layer::PlayerCollider), 2.5f, 0.1f);
    EXPECT_NEAR(restingHeight(Layer::PlayerBullet, Layer::PlayerCollider), 0.5f, 0.1f);
    EXPECT_NEAR(restingHeight(Layer::EnemyBullet, Layer::EnemyCollider), 0.5f, 0.1f);
}

TEST_F(SceneryTest, EverySetGoesUpWithItsBraziersBurning)
{
    for (const char* name : {"Showroom", "Stage"}) {
        SceneObject& root =
            SceneObject::Create(name, [&](SceneObject& o) { AddSet(o, name, Content::Daylights::Night); });
        // Flames need frames to give off particles, so a few pass before they are counted.
        RunFrames(10);
        for (const SceneObject* brazier : root.RequireDescendant("Braziers").Children()) {
            EXPECT_FALSE(brazier->GetInChildren<ParticleSystem>()->Particles().empty());
            EXPECT_GT(brazier->GetInChildren<Light>()->Intensity, 1);
        }
    }
}

}  // namespace
}  // namespace Thalor::Game
