/*
 * Builds small scenes around the effects components, lets time run, and compares line points,
 * light, sound, particles and pixels with figures worked out by hand. The helpers at the top put a
 * component together with the parts it uses. EffectsTest cases advance time with RunFrames or
 * RunSeconds and read the state of the components; EffectsPictureTest cases draw with Shoot and
 * look at single points or at the share of pixels that changed. A picture lasts until the next
 * shot, so what is needed from it has to be read first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Global.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/settings/Settings.h"
#include "framework/effects/ProjectileCurve.h"
#include "framework/effects/RadialBlur.h"
#include "framework/effects/SpecularController.h"
#include "framework/effects/beams/BeamShapes.h"
#include "framework/effects/beams/LaserBeam.h"
#include "framework/effects/water/Water2D.h"
#include "framework/effects/water/Water2DRenderer.h"
#include "framework/effects/weather/RainController.h"
#include "framework/effects/weather/RainLight.h"
#include "framework/effects/weather/RainScreen.h"
#include "support/PhysicsProps.h"
#include "support/RenderTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Effects {
namespace {

/// A T that draws with a line of this colour.
template <class T>
T& AddLine(SceneObject& object, Color color = Color::White)
{
    auto& line = object.Add<LineRenderer>();
    line.WidthMultiplier = 0.07f;
    line.SetMaterial(Material::Unlit(color, nullptr, BlendMode::Alpha));
    return object.Add<T>();
}

const std::vector<Vector3>& PointsOf(const Component& drawer)
{
    return drawer.GetObject().Require<LineRenderer>().Positions;
}

/// It points along +x, and carries one straight beam and a ball to show at the hit.
LaserBeam& MakeLaser(Vector3 position)
{
    SceneObject& object = MakeObjectAt(position);
    object.GetTransform().SetEulerAngles({0, 90, 0});
    auto& beam = AddLine<RandomizeBeam>(object, Color::Red);
    // With no amplitude the beam has no random offset, so its last point can be compared with the
    // exact place of the hit.
    beam.MinAmplitude = beam.MaxAmplitude = 0;
    auto& laser = object.Add<LaserBeam>();
    laser.Collision = true;
    laser.EndEffect = object.AddChild("Spot");
    laser.EndEffect->GetTransform().SetLocalScale(Vector3(0.4f));
    auto& spot = laser.EndEffect->Add<MeshRenderer>();
    spot.SharedMesh = MeshShapes::Sphere();
    spot.SetMaterial(Material::Unlit(Color::Yellow));
    return laser;
}

RadialBlurCameraEffect& AddBlur(const Camera& camera)
{
    auto& effect = camera.GetObject().Add<RadialBlurCameraEffect>();
    effect.BlurShader = Shader::RadialBlur();
    return effect;
}

// Serves as the build callback of the Drops child in MakeRain. No emission rate is set here,
// because RainController drives it and the rain test reads the wetness off it.
void AddDrops(SceneObject& object)
{
    object.GetTransform().SetLocalPose({0, 7, 9}, Math::Euler(80, 90, 0));
    auto& drops = object.Add<ParticleSystem>();
    drops.Shape = {.Type = EmitterShape::Kind::Box, .Size = {12, 22, 0}};
    drops.StartSpeed = 12;
    drops.StartSize = 0.04f;
    drops.Facing = ParticleFacing::Velocity;
    drops.SetMaterial(Material::Unlit(Color::White, Texture::SoftDisc(), BlendMode::Alpha));
}

/// Fades take a second; a flash lasts 0.4 s.
RainController& MakeRain(Light& sun)
{
    const auto build = [&](SceneObject& object) {
        auto& sound = object.Add<AudioSource>();
        sound.Clip = LevelClip(0.5f, 1);
        sound.Loop = true;
        auto& fading = object.Add<Fading>();
        fading.FadeInTime = fading.FadeOutTime = 1;
        auto& rain = object.Add<RainController>();
        rain.SceneLight = sun;
        rain.RainSpecular = Color::White;
        rain.Specular = object.Add<SpecularController>();
        rain.Particle = object.AddChild("Drops", AddDrops).Require<ParticleSystem>();
        SceneObject& storm = object.AddChild("Storm");
        // The storm has an AudioSource of its own, apart from the looping rain, so a test can tell
        // thunder from rain by the object it asks.
        storm.Add<AudioSource>();
        rain.RainLight = storm.Add<RainLight>();
        rain.RainLight->Curves = {{{0, 0}, {0.2f, 1}, {0.4f, 0}}};
        rain.RainLight->Sounds = {LevelClip(0.5f, 1)};
    };
    return SceneObject::Create("Rain", build).Require<RainController>();
}

// Intensity and colour keep their defaults, and the thunder test takes those, 1 and white, as the
// light's state of rest.
Light& MakeSun()
{
    SceneObject& object = MakeObjectAt({});
    object.GetTransform().SetEulerAngles({35, 160, 0});
    return object.Add<Light>([](Light& sun) { sun.Type = LightType::Directional; });
}

using EffectsTest = RenderTest;

TEST_F(EffectsTest, ABeamHasVerticesForItsLengthAndStaysOnItsCourseFromTheFirstFrame)
{
    auto& beam = AddLine<RandomizeBeam>(MakeObjectAt({20, 0, 0}));
    beam.MinAmplitude = 1;
    beam.FadeIn = 0.3f;
    beam.FadeOut = 0.9f;
    for (const auto& [length, vertices] : {std::pair(1.0f, 10), {2.5f, 15}, {3.5f, 25}}) {
        beam.Length = length;
        RunFrames();
        ASSERT_EQ(std::ssize(PointsOf(beam)), vertices);
        EXPECT_EQ(PointsOf(beam).back(), Vector3(20, 0, length));
        for (const Vector3& point : PointsOf(beam))
            EXPECT_NEAR(point.x, 20, 1);
    }
    // The two fades may not cover more than the whole beam: 0.3 + 0.9 is 1.2, so the fade out is
    // cut to 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(beam.FadeOut, 0.7f);

    beam.Billboard = false;
    beam.UpdateInterval = 0;
    RunSeconds(0.2);
    // Of 25 points the one at index 6 is 6 / 24 = 0.25 along, which is z 0.875 on a beam 3.5 long.
    // That lies inside the fade in of 0.3, so an offset of 1 is scaled by 0.25 / 0.3 to about
    // 0.833.
    EXPECT_TRUE(IsNear(PointsOf(beam)[6], {20 + 0.25f / 0.3f, 0, 3.5f * 0.25f}));
}

TEST_F(EffectsTest, AFlickeringBeamBeginsHidden)
{
    auto& beam = AddLine<WaveBeam>(MakeObjectAt({}));
    beam.OffTime = 0.5f;
    const auto& line = beam.GetObject().Require<LineRenderer>();
    RunSeconds(0.45);
    EXPECT_FALSE(line.IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return line.IsEnabled(); }, 0.1));
    EXPECT_TRUE(RunUntil([&] { return !line.IsEnabled(); }, 0.25));
}

TEST_F(EffectsTest, ALaserEndsAtTheNearestSolidThing)
{
    // The far box is made first and the trigger stands in front of both, so neither the order of
    // making nor the first thing met gives the right answer. The box at 5 has its near face at 5 -
    // 0.5 = 4.5.
    MakeBox({9, 2, 0});
    MakeBox({5, 2, 0});
    MakeBox({2, 2, 0}).SetTrigger(true);
    LaserBeam& laser = MakeLaser({0, 2, 0});
    RunFrames();
    EXPECT_TRUE(IsNear(PointsOf(laser).back(), {4.5f, 2, 0}));
    EXPECT_TRUE(IsNear(laser.EndEffect->GetTransform().Forward(), -Axis::Right));

    laser.Collision = false;
    RunFrames();
    EXPECT_TRUE(IsNear(PointsOf(laser).back(), {50, 2, 0}));
    EXPECT_FALSE(laser.EndEffect->IsActive());
}

TEST_F(EffectsTest, ATrajectoryIsAParabolaInEitherSpace)
{
    auto& curve = AddLine<ProjectileCurve>(MakeObjectAt({0, 0, 3}));
    curve.Simulate({1, 1, 0}, {0, 1, 0}, 10, 2);
    RunFrames();
    // Index 10 is one second along: a speed of 10 split evenly over x and y gives 7.071 each, and
    // gravity takes 9.8 / 2 = 4.9 off a height that began at 1. The z of 3 comes from the object,
    // as these points are in world space.
    EXPECT_TRUE(IsNear(PointsOf(curve).at(10), {7.071f, 1 + 7.071f - 4.9f, 3}));

    curve.GetObject().Require<LineRenderer>().UseWorldSpace = false;
    // The points are read with no frame in between, so Simulate itself has to turn the object and
    // write the line. In local space the object's turn and its z of 3 stay out of the points,
    // which run along z.
    curve.Simulate(90, 0, {}, 10, -10, 2);
    EXPECT_TRUE(IsNear(curve.GetTransform().Forward(), Axis::Right));
    EXPECT_TRUE(IsNear(PointsOf(curve).at(10), {0, -4.9f, 10}));

    Spawn<ProjectileCurve>();
    RunFrames();
    EXPECT_EQ(Logs.Take(LogType::Error, "LineRenderer"), 1);
}

TEST_F(EffectsTest, ABlurHoldsFadesAndSwitchesOffUnlessAnotherComes)
{
    RadialBlurCameraEffect& effect = AddBlur(*Eye);
    RunFrames();
    // Measured from the origin, the three blurs are 30, 0 and sqrt(12 * 12 + 9 * 9) = 15 away. The
    // first is too far to switch the effect on, the second gives 0.6 and 2, and the third, at half
    // the distance of the first, gives half of each, 0.3 and 1.
    effect.Blur({0, 0, 30}, 1);
    EXPECT_FALSE(effect.IsEnabled());

    MakeObjectAt({}).Add<RadialBlur>();
    RunSeconds(0.45);
    EXPECT_EQ(effect.Parameters(), Vector4(0.6f, 2, 0.5f, 0.5f));
    RunSeconds(1.9);
    // The first blur has all but faded at 2.35 s, when the next begins. The values 0.9 s later
    // show that the end of the first does not cut the second short.
    EXPECT_NEAR(effect.Parameters().y, 0, 1e-3f);

    effect.Blur({12, 0, 9}, 1);
    RunSeconds(0.9);
    EXPECT_EQ(effect.Parameters(), Vector4(0.3f, 1, 1, 0.5f));
    RunSeconds(2.2);
    EXPECT_FALSE(effect.IsEnabled());

    Spawn<Global>().GetSettings().RadialBlur = false;
    effect.Blur({}, 1);
    EXPECT_FALSE(effect.IsEnabled());
}

TEST_F(EffectsTest, DropsSoundAndWetnessComeAndGoTogether)
{
    const auto stone = AddShape(MeshShapes::Cube(), Material::Lit(), {0, 0, 5}).SharedMaterial();
    RainController& rain = MakeRain(MakeSun());
    const auto& sound = rain.GetObject().Require<AudioSource>();
    const auto expectWetness = [&](float wetness, float tolerance) {
        EXPECT_NEAR(rain.Particle->EmissionRate / 300, wetness, tolerance);
        EXPECT_NEAR(sound.Volume / 0.5f, wetness, tolerance);
        EXPECT_NEAR(stone->GetColor("_SpecColor").R, wetness, tolerance);
    };

    // The second StartRain comes while the first is still fading in and must not begin again: 0.57
    // s is about half of the one second fade, and 1.14 s is past its end.
    for (const float wetness : {0.5f, 1.0f}) {
        rain.StartRain();
        RunSeconds(0.57);
        expectWetness(wetness, wetness < 1 ? 0.1f : 0);
    }
    EXPECT_TRUE(sound.IsPlaying() && !rain.Particle->Particles().empty());
    rain.StopRain();
    RunSeconds(1.2);
    expectWetness(0, 0);
    EXPECT_FALSE(sound.IsPlaying() || rain.Particle->GetObject().IsActive());

    // Destroyed while it rains, the controller gets no fade out, yet the shared material outlives
    // it and must have its clear specular colour back.
    rain.StartRain();
    RunSeconds(1);
    rain.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(stone->GetColor("_SpecColor"), Color::Clear);
}

TEST_F(EffectsTest, ThunderFollowsLightningAndTheLightAlwaysComesBackToRest)
{
    Light& sun = MakeSun();
    RainController& rain = MakeRain(sun);
    const auto& thunder = rain.RainLight->GetObject().Require<AudioSource>();
    rain.RainLight->Interval = 4;
    rain.StartRain();
    RunSeconds(2.3);
    EXPECT_EQ(sun.Intensity, 1);
    ASSERT_TRUE(RunUntil([&] { return sun.Intensity > 3.95f; }, 2));
    RunSeconds(1.1);
    EXPECT_FALSE(thunder.IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return thunder.IsPlaying(); }, 0.2));

    // An interval of 0.2 s is shorter than the 0.4 s flash, so a new flash can fall due before the
    // last has ended. The light is read with no frame after StopRain, so that call itself has to
    // put it back.
    rain.RainLight->Interval = 0.2f;
    RunSeconds(5);
    rain.StopRain();
    EXPECT_EQ(sun.Intensity, 1);
    EXPECT_EQ(sun.Color, Color::White);
}

TEST_F(EffectsTest, CalmWaterIsHalfASineWithoutSteps)
{
    const auto& water = Spawn<Water2D>();
    RunSeconds(1);
    // The step of 0.013 does not divide the wavelength of 2.5 evenly, so the samples fall at
    // different places in the wave and a stepped surface would show. The wave drifts towards -x at
    // 0.6 a second.
    for (float x = -3; x < 3; x += 0.013f)
        ASSERT_NEAR(water.GetHeight(x), 0.025f * std::sin((x + 0.6f * float(Time::Now())) / 2.5f * 2 * Math::Pi),
                    1e-4f);
}

TEST_F(EffectsTest, SplashesSpreadJoinAndDieDown)
{
    Water2D::Splash splash(11, 5);
    splash.Apply(5, 1, 10);
    splash.Step(0.025f, 0.025f, 0.3f, 0);
    EXPECT_FLOAT_EQ(splash.GetHeight(6.5f), 0.975f);
    splash.Apply(2, 0, 10);
    // Eleven points over a width of 10 stand 1 apart, here from 0 to 10. The splash at 2 reaches
    // from -3 to 7, so the joined run goes from -3 to 10 and has 14 points. It brings no speed of
    // its own, and the height at 6.5 stays as it was.
    EXPECT_EQ(splash.Vertices().size(), 14u);
    EXPECT_FLOAT_EQ(splash.GetHeight(6.5f), 0.975f);
    EXPECT_THROW(Water2D::Splash(2, 5), std::invalid_argument);

    auto& water = Spawn<Water2D>([](Water2D& made) { made.Amplitude = 0; });
    for (const float x : {0.0f, 1.0f, 20.0f, 40.0f, 60.0f, 80.0f})
        water.MakeSplash(x, -1);
    RunSeconds(0.5);
    EXPECT_EQ(water.SplashCount(), 5);
    EXPECT_NE(water.GetHeight(22), 0);
    RunSeconds(4.7);
    EXPECT_EQ(water.SplashCount(), 3);
    EXPECT_EQ(water.GetHeight(22), 0);
}

class EffectsPictureTest : public PictureTest {
protected:
    /// Runs on without drawing.
    void Skip(double seconds)
    {
        Eye->SetEnabled(false);
        RunSeconds(seconds);
        Eye->SetEnabled(true);
    }

    void AddYard()
    {
        Spawn<Environment>();
        AddShape(MeshShapes::Plane(), Material::Lit(Color::Hex(0x5A5348)), {0, -2, 0}, Vector3(200));
        for (int i = -3; i <= 3; ++i)
            AddShape(MeshShapes::Cube(), Material::Lit(Color::Hex(0xB0552F)), {2.5f * float(i), -0.5f, 9}, {1, 3, 1});
    }

    /// The share of the pixels that have visibly changed since the last picture.
    float ShootChange(std::string_view name)
    {
        // Shoot overwrites Picture, so the old one is copied first. A shot of the same size must
        // have gone before, as both are read at the same coordinates.
        const Bitmap before = Picture;
        Shoot().SavePng(PicturePath(name));
        int changed = 0;
        for (int y = 0; y < Picture.Height(); ++y)
            for (int x = 0; x < Picture.Width(); ++x)
                changed += glm::distance(Picture.Pixel(x, y).ToVector(), before.Pixel(x, y).ToVector()) > 0.05f;
        return float(changed) / float(Picture.Width() * Picture.Height());
    }

    /// One column of pixels, from the bottom.
    static std::shared_ptr<Texture> WaterTexture()
    {
        const Gradient depths{{0, Color::Hex(0x06203F)}, {0.88f, Color::Hex(0x2A8FD0)}, {0.93f, Color::White}};
        Bitmap pixels(1, 64);
        for (int y = 0; y < pixels.Height(); ++y)
            pixels.SetPixel(0, y, depths.Evaluate(float(y) / 63));
        return std::make_shared<Texture>(std::move(pixels));
    }

    static std::shared_ptr<Texture> DropsTexture()
    {
        Bitmap pixels(128, 128);
        for (int drop = 0; drop < 12; ++drop) {
            const int x = Random::Range(0, 128), y = Random::Range(0, 108);
            for (int tail = 0; tail < 20; ++tail)
                pixels.SetPixel(x, y + tail, Color::White.WithAlpha(1 - float(tail) / 20));
        }
        return std::make_shared<Texture>(std::move(pixels));
    }
};

TEST_F(EffectsPictureTest, BeamsLaserAndTrajectory)
{
    auto& lightning = AddLine<RandomizeBeam>(MakeObjectAt({-6, 3.5f, 8}), Color::White);
    lightning.EndPivot = MakeObjectAt({6, 3.5f, 8}).GetTransform();
    lightning.MinAmplitude = -0.3f;
    lightning.MaxAmplitude = 0.3f;
    lightning.FadeIn = lightning.FadeOut = 0.1f;
    auto& wave = AddLine<WaveBeam>(MakeObjectAt({-6, 2, 8}), Color::Green);
    wave.SetHitPoint({6, 2, 8});
    wave.Wave = {{0, -0.5f}, {0.2f, 0.5f}};
    wave.PingPong = true;
    wave.FadeIn = wave.FadeOut = 0.2f;
    MakeLaser({-6, 0.5f, 8});
    AddShape(MeshShapes::Cube(), Material::Lit(Color::Gray), {3, 0.5f, 8}).GetObject().Add<BoxCollider>();
    auto& flight = AddLine<ProjectileCurve>(MakeObjectAt({-6, -4, 8}), Color::Yellow);
    flight.Simulate(90, 45, {}, 12, 9.8f, 1.65f);

    Shoot().SavePng(PicturePath("effects-lines"));
    // The lightning wanders at random, so its start is looked at: 0.01 along a length of 12 is
    // 0.0008 of the way, and the fade in of 0.1 shrinks an offset of 0.3 to about 0.0025.
    EXPECT_TRUE(Shows(At({-5.99f, 3.5f, 8}), Color::White));
    EXPECT_TRUE(Shows(At(PointsOf(wave)[30]), Color::Green));
    EXPECT_TRUE(Shows(At({0, 0.5f, 8}), Color::Red));
    // The cube at 3 is hit on its face at x 2.5. This point is 0.14 from there, inside the ball of
    // scale 0.4 but 0.1 above the thin beam. Beyond the cube, at 5, the beam must be gone.
    EXPECT_TRUE(Shows(At({2.4f, 0.6f, 8}), Color::Yellow));
    EXPECT_TRUE(Shows(At({5, 0.5f, 8}), Color::Black));
    EXPECT_TRUE(Shows(At({0, -1, 8}), Color::Yellow));
}

TEST_F(EffectsPictureTest, RadialBlurSmearsAllButItsCentre)
{
    AddYard();
    MakeSun();
    RadialBlurCameraEffect& effect = AddBlur(*Eye);
    Shoot();
    const Color centre = At({0, 0, 2});
    effect.Blur({0, 0, 2}, 1);
    EXPECT_GT(ShootChange("effects-blur"), 0.03f);
    EXPECT_TRUE(Shows(At({0, 0, 2}), centre));
}

TEST_F(EffectsPictureTest, RainFallsInTheWorldAndOverTheScreen)
{
    AddYard();
    RainController& rain = MakeRain(MakeSun());
    rain.StartRain();
    Skip(2);
    EXPECT_TRUE(Shoot().Width() > 0 && rain.Particle->IsVisible());

    // Stopped time holds the falling drops still, so the change between the two pictures comes
    // from the rain on the screen.
    Time::SetScale(0);
    auto& screen = Spawn<RainScreen>();
    screen.RainTexture = DropsTexture();
    screen.UseRotation = true;
    screen.Rotation = -10;
    EXPECT_GT(ShootChange("effects-rain"), 0.005f);
    EXPECT_EQ(screen.TileCount(), glm::ivec2(9, 6));
    screen.PartSize = 0;
    Skip(FrameTime);
    EXPECT_EQ(screen.TileCount(), glm::ivec2(0));
}

TEST_F(EffectsPictureTest, WaterShowsItsSplashAndRestsWhileUnseen)
{
    auto& water = Spawn<Water2D>([](Water2D& made) { made.Amplitude = 0.2f; });
    SceneObject& object = MakeObjectAt({0, -4, 7});
    object.Add<MeshRenderer>().SetMaterial(Material::Unlit(Color::White, WaterTexture()));
    auto& strip = object.Add<Water2DRenderer>();
    strip.Water = water;
    strip.Height = 4;
    strip.H1 = 3.85f;
    water.MakeSplash(0, -4);
    Skip(0.07);
    Shoot();
    Shoot().SavePng(PicturePath("effects-water"));
    // The splash has pushed the surface at 0 below -0.3, deeper than waves of amplitude 0.2 go, so
    // the backdrop shows. At 6 the same height is still under water.
    EXPECT_TRUE(Shows(At({0, -0.3f, 7}), Color::Black));
    EXPECT_GT(At({6, -0.3f, 7}).B, 0.5f);

    Eye->GetTransform().SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_FALSE(strip.IsEnabled());
}

}  // namespace
}  // namespace Thalor::Framework::Effects
