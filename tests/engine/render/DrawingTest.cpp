/*
 * Draws small scenes and checks the pixels that come out. A test places shapes, lights or screen
 * paint, picks a quality level where that matters, and calls Shoot; then it asks At for the colour
 * at a point in the world, or Picture for the one at a pixel. These show the last picture taken,
 * so a change to the scene needs another Shoot to be seen. Some tests also count draw calls,
 * triangles or allocations, or restart the engine to see what outlives its graphics context.
 */
#include "bench/AllocationCounter.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ProjectedShadow.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Files.h"
#include "support/RenderTest.h"

namespace Thalor {
namespace {

class Drawing : public PictureTest {
protected:
    /// White ground under a sun that throws shadows one metre along +x for each metre of height.
    void AddSunlitGround()
    {
        // Looking down 35 degrees from a height of 7, the eye meets the ground 7 / tan 35 = 10
        // ahead, at z = 3, in the midst of where the tests put their casters.
        Eye->GetTransform().SetPose({0, 7, -7}, Math::Euler(35, 0, 0));
        AddShape(MeshShapes::Plane(), Material::Lit(), {}, Vector3(400)).IsStatic = true;
        auto& sun = Spawn<Light>();
        sun.Type = LightType::Directional;
        sun.GetTransform().SetEulerAngles({45, 90, 0});
    }

    // Measures against the ground at (-6, 0, 6), which has to stay in full sun: a scene that
    // shades or covers that spot makes the answer meaningless.
    bool IsShaded(Vector3 point) const { return At(point).G < At({-6, 0, 6}).G - 0.1f; }
};

/// Two pixels: red below, green above.
std::shared_ptr<Texture> Flag()
{
    Bitmap bitmap(1, 2);
    bitmap.SetPixel(0, 0, Color::Red);
    bitmap.SetPixel(0, 1, Color::Green);
    // Point filtering keeps the border between the two colours hard.
    return std::make_shared<Texture>(bitmap, TextureFilter::Point);
}

// An image effect whose shader is a single statement. It copies source to destination through that
// material, and several on one camera form a chain.
struct Pass : Component, ImageEffect {
    std::shared_ptr<Material> With;

    // Wraps the statement in a main function. Text that does not compile does not throw here; the
    // shader then reports itself as unsupported.
    void Compile(const std::string& statement)
    {
        With = std::make_shared<Material>(
            std::make_shared<Shader>("Test", Shader::Kind::ImagePass, "void main() { " + statement + " }"));
    }
    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override
    {
        Graphics::Blit(source, destination, With.get());
    }
};

TEST_F(Drawing, SurfacesShowUprightInDepthOrderAndBlendFromFarToNear)
{
    // The negative width mirrors the quad and so reverses its winding; its front must be drawn all
    // the same.
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::White, Flag()), {0, 0, 10}, {-8, 8, 1});
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::Blue), {3, 0, 9}, Vector3(2));
    AddShape(MeshShapes::Quad(), Material::Unlit(), {-2, 0, 9}, Vector3(2)).GetTransform().SetEulerAngles({0, 180, 0});
    // The nearer sheet is added before the farther one. Drawn from far to near, half-clear black
    // over white gives gray; drawn as added, white would cover it.
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::Black.WithAlpha(0.5f), {}, BlendMode::Alpha), {0, 0, 5});
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::White, {}, BlendMode::Alpha), {0, 0, 6});
    // A renderer without a material shows in magenta instead of vanishing.
    AddShape(MeshShapes::Quad(), nullptr, {6, 0, 9});
    Shoot();
    EXPECT_TRUE(Shows(At({0, 3, 10}), Color::Green));
    EXPECT_TRUE(Shows(At({3, 0.5f, 9}), Color::Blue));
    EXPECT_TRUE(Shows(At({-2, -0.5f, 9}), Color::Red)) << "the back of a face is not drawn";
    EXPECT_TRUE(Shows(At({0, 0, 5}), Color::Gray));
    EXPECT_TRUE(Shows(At({6, 0, 9}), Color::Hex(0xFF00FF)));
}

TEST_F(Drawing, SkinnedAndRewrittenMeshesShowWhereTheyNowAre)
{
    Transform& bone = AddSkinnedCube();
    const auto mesh = std::make_shared<Mesh>(MeshShapes::Quad()->Data());
    AddShape(mesh, Material::Unlit(Color::Blue), {0, -2, 8});
    for (int level = 0; level < QualitySettings::LevelCount; ++level) {
        QualitySettings::SetLevel(level);
        bone.SetPosition({level * 2, 1, 8});
        // Starts from the positions of the round before, so the moves add up: after level n the
        // quad's centre is at x = n + 1 and it begins at n + 0.5. The old centre at x = n must
        // then be black, which an outdated vertex buffer would not give.
        std::vector<Vector3> moved = mesh->Data().Positions;
        for (Vector3& position : moved)
            position.x += 1;
        mesh->SetPositions(moved);
        Shoot();
        EXPECT_TRUE(Shows(At(bone.Position()), Color::Red));
        EXPECT_TRUE(Shows(At({level + 1, -2, 8}), Color::Blue));
        EXPECT_TRUE(Shows(At({level, -2, 8}), Color::Black));
    }
}

TEST_F(Drawing, OnlyTheHigherLevelsSmoothEdges)
{
    // A lit square turned off the pixel grid, on black: each pixel on its edge is partly covered.
    AddShape(MeshShapes::Quad(), Material::Lit(), {0, 0, 10}, Vector3(6)).GetTransform().SetEulerAngles({0, 0, 30});
    for (int level = 0; level < QualitySettings::LevelCount; ++level) {
        QualitySettings::SetLevel(level);
        // The middle of the picture is inside the square, and its brightness is the scale for
        // judging the edges.
        const float inside = Shoot().Pixel(640, 360).G;
        ASSERT_GT(inside, 0.2f);
        int blended = 0;
        // A pixel counts as blended between 15 and 85 per cent of the inside brightness. Without
        // smoothing a pixel is either fully lit or black, so the count is 0.
        for (int y = 0; y < Picture.Height(); ++y)
            for (int x = 0; x < Picture.Width(); ++x)
                blended += Picture.Pixel(x, y).G > 0.15f * inside && Picture.Pixel(x, y).G < 0.85f * inside;
        if (level == 0)
            EXPECT_EQ(blended, 0);
        else
            EXPECT_GT(blended, 500) << "at level " << level;
    }
}

TEST_F(Drawing, ShadowsFollowWhatThrowsThemBeItSceneryOrNot)
{
    AddSunlitGround();
    MeshRenderer& cube = AddShape(MeshShapes::Cube(), Material::Lit(), {});
    for (const int level : {1, 2}) {
        QualitySettings::SetLevel(level);
        // Static and moving casters are both tried, since a shadow kept for scenery must follow
        // too when that scenery is moved.
        for (const bool isStatic : {true, false}) {
            cube.IsStatic = isStatic;
            for (const float z : {0.0f, 3.0f}) {
                // From a height of 3 the shadow lands 3 further along x, at (3, 0, z). As z goes
                // from 0 to 3, the point at 3 - z is where the shadow was in the round before, so
                // one left behind would be noticed.
                cube.GetTransform().SetPosition({0, 3, z});
                Shoot();
                EXPECT_TRUE(IsShaded({3, 0, z}));
                EXPECT_FALSE(IsShaded({3, 0, 3 - z}));
            }
        }
    }
    // From a height of 20 the shadow travels 20 along x and ends at the origin, in view, though
    // the cube is not.
    cube.GetTransform().SetPosition({-20, 20, 0});
    Shoot();
    EXPECT_TRUE(IsShaded({0, 0, 0})) << "its caster is out of sight";
}

TEST_F(Drawing, WithShadowsOffBlobsAndProjectionsStandIn)
{
    AddSunlitGround();
    QualitySettings::SetLevel(0);
    Spawn<BlobShadow>().GetTransform().SetPosition({-3, 0, 0});
    auto& projected = Spawn<ProjectedShadow>();
    // Down and back in equal parts: from height 2 at z = 3, the cube's shadow lands at z = 3 - 2 =
    // 1.
    projected.Direction = {0, -1, -1};
    AddShape(MeshShapes::Cube(), Material::Lit(), {0, 2, 3}).GetObject().SetParent(&projected.GetObject());
    projected.SetRenderChildren(true);
    Shoot();
    // A live shadow of the cube would fall here, 2 along x from under it. At level 0 there is
    // none.
    EXPECT_FALSE(IsShaded({2, 0, 3}));
    EXPECT_TRUE(IsShaded({-3, 0, 0}));
    // Several faces of the cube fall on the same spot. Darkening it twice would give 0.58 * 0.58 =
    // 0.34, far outside the tolerance.
    EXPECT_NEAR(At({0, 0, 1}).G / At({2, 0, 1}).G, 0.58, 0.03) << "overlapping faces darken the floor once";
}

TEST_F(Drawing, ABlobStaysPlainBesideLiveShadowsEvenInTheShade)
{
    AddSunlitGround();
    // The wall is 4 high and 3 deep, so its shadow reaches x = 4.5 between z = -1.5 and 1.5. The
    // blob at (3, 0, 0) lies within it, the one at (-3, 0, -3) in the sun.
    AddShape(MeshShapes::Cube(), Material::Lit(), {0, 2, 0}, {1, 4, 3}).IsStatic = true;
    Spawn<BlobShadow>().GetTransform().SetPosition({3, 0, 0});
    Spawn<BlobShadow>().GetTransform().SetPosition({-3, 0, -3});
    QualitySettings::SetLevel(1);
    Shoot();
    // Still in the wall's shadow but clear of the blob, so the two can be compared under the same
    // light.
    const Color shade = At({3, 0, 1.2f});
    ASSERT_TRUE(IsShaded({3, 0, 1.2f})) << "the wall shades the first spot";
    EXPECT_LT(At({3, 0, 0}).G, shade.G * 0.75f) << "it shows in the shade, where no shadow of its own would";
    EXPECT_LT(At({-3, 0, -3}).G, At({-3, 0, -1.8f}).G * 0.75f) << "and in the sun";
}

TEST_F(Drawing, APointLightReachesAsFarAsItsRangeAndFogHidesTheDistance)
{
    Eye->GetTransform().SetPosition({0, 2, 0});
    AddShape(MeshShapes::Plane(), Material::Lit(Color::Gray), {}, Vector3(1000));
    auto& lamp = Spawn<Light>();
    lamp.Color = Color::Red;
    lamp.Range = 3;
    lamp.GetTransform().SetPosition({-2, 1, 6});
    auto& environment = Spawn<Environment>();
    environment.Air = {.FogColor = Color::Hex(0x008000), .SunHaze = Color::Black, .FogHalfDistance = 5, .FogLimit = 1};
    // With no clouds, the blue looked for high up at the end cannot be hidden by one.
    environment.Sky.CloudCover = 0;
    Shoot();
    // The lamp hangs 1 above the first point. The second is sqrt(4 * 4 + 1 * 1) = 4.1 away from
    // it, beyond its range of 3, and so must look just like the third, which is farther still.
    EXPECT_GT(At({-2, 0, 6}).R, At({2, 0, 6}).R + 0.15f);
    EXPECT_TRUE(Shows(At({2, 0, 6}), At({5, 0, 6})));
    EXPECT_TRUE(Shows(At({0, 0, 300}), environment.Air.FogColor));
    EXPECT_TRUE(Shows(At({0, 1, 1500}), environment.Air.FogColor)) << "the sky meets the fog";
    // Seen from a height of 2, this point is 50 up over 100 ahead, about 27 degrees above the
    // horizon, where the sky is clear of the fog.
    EXPECT_GT(At({0, 52, 100}).B, 0.7f);
}

TEST_F(Drawing, OnlyAGlossyMaterialShowsAHighlightAndARim)
{
    // The sun stands behind the eye, so it glints off the middle of the ball and grazes its outline.
    Spawn<Light>().Type = LightType::Directional;
    const auto material = Material::Lit(Color::Gray);
    AddShape(MeshShapes::Sphere(), material, {0, 0, 10}, Vector3(4));
    const auto shoot = [&] {
        Shoot();
        // Two points on a ball of radius 2 around z = 10: the one nearest the eye, and one towards
        // the outline, 1.64 across and 1.15 forward from the centre.
        return std::pair(At({0, 0, 8}).G, At({1.64f, 0, 8.85f}).G);
    };
    const auto [middle, outline] = shoot();

    material->SetColor("_SpecColor", Color::White);
    EXPECT_GT(shoot().first, middle + 0.1f);
    // The highlight is turned off again before the rim is turned on, so that each is measured
    // alone.
    material->SetColor("_SpecColor", Color::Black);
    material->SetFloat("_Rim", 2);
    const auto [middleWithRim, outlineWithRim] = shoot();
    EXPECT_NEAR(middleWithRim, middle, 0.01f);
    EXPECT_GT(outlineWithRim, outline + 0.1f);
}

TEST_F(Drawing, BloomSpreadsOnlyWhatGlowsAndGradingRecolours)
{
    const Color amber = Color::Hex(0xC08020);
    // Two quads of the same colour, of which only the additive one counts as glowing. They reach
    // 0.5 from their centres, so 0.6 above is just outside: light found there can only have
    // spread.
    AddShape(MeshShapes::Quad(), Material::Unlit(amber, {}, BlendMode::Additive), {-4, 0, 10});
    AddShape(MeshShapes::Quad(), Material::Unlit(amber), {4, 0, 10});
    auto& post = Eye->GetObject().Add<PostProcessing>();
    Shoot();
    EXPECT_GT(At({-4, 0.6f, 10}).R, 0.04f);
    EXPECT_EQ(At({4, 0.6f, 10}).R, 0);

    post.Bloom.Enabled = false;
    post.ColorGrading = {.Enabled = true, .Saturation = 0};
    Shoot();
    EXPECT_EQ(At({-4, 0.6f, 10}).R, 0);
    // Without saturation the three channels come out equal, but weighted by how bright each colour
    // looks: the plain mean of C0, 80 and 20 would be 0x75.
    EXPECT_TRUE(Shows(At({4, 0, 10}), Color::Hex(0x888888)));
}

TEST_F(Drawing, ImageEffectsRunInOrderAndABrokenOneIsSkipped)
{
    Eye->Background = Color::Red;
    // The order shows in the result. Red becomes green here by swapping r and g, then blue in the
    // second pass by swapping g and b. The other way round, the second pass would leave red as it
    // is and the picture would end up green.
    Eye->GetObject().Add<Pass>().Compile("oColor = Source(vUv).grba;");
    auto& second = Eye->GetObject().Add<Pass>();
    second.Compile("oColor = Source(vUv).rbga;");
    EXPECT_TRUE(Shows(Shoot().Pixel(9, 9), Color::Blue));

    second.Compile("nonsense");
    EXPECT_FALSE(second.With->GetShader()->IsSupported());
    // With the second pass skipped, the green made by the first one is what remains.
    EXPECT_TRUE(Shows(Shoot().Pixel(9, 9), Color::Green));
    EXPECT_EQ(Logs.Take(LogType::Error, "Test does not compile"), 1);

    for (const auto& shader : {Shader::Ground(), Shader::HeatHaze(), Shader::RadialBlur()})
        EXPECT_TRUE(shader->IsSupported());
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatAnotherShows)
{
    auto& first = Spawn<Camera>();
    // The lower depth puts this camera first, so its texture is filled before the main camera
    // shows it in the same frame.
    first.Depth = -1;
    first.Background = Color::Blue;
    first.TargetTexture = std::make_shared<RenderTexture>(64, 32);
    // Far above the rest of the scene, so that neither camera sees the other's shapes.
    first.GetTransform().SetPosition({0, 100, 0});
    // The quad covers y from 100 to 101, the upper half of this camera's view, so a texture shown
    // upside down would swap red and blue.
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::Red), {0, 100.5f, 1});
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::White, first.TargetTexture), {0, 0, 2});
    Shoot();
    EXPECT_TRUE(Shows(At({0, 0.3f, 2}), Color::Red));
    EXPECT_TRUE(Shows(At({0, -0.3f, 2}), Color::Blue));

    first.SetEnabled(false);
    first.Background = Color::Green;
    // Render draws at once, even for a disabled camera. The pixel read is near the bottom, below
    // the red quad, where the new background shows.
    first.Render();
    EXPECT_TRUE(Shows(first.TargetTexture->ReadPixels().Pixel(32, 2), Color::Green));
}

TEST_F(Drawing, LinesAndParticlesOfOneMaterialAreOneDrawCall)
{
    const auto material = Material::Unlit(Color::White, {}, BlendMode::Additive);
    auto& line = Spawn<LineRenderer>();
    line.SetMaterial(material);
    line.Positions = {{-5, 2, 10}, {5, 2, 10}};
    line.Colors = Color::Green;
    for (const float x : {-3.0f, 3.0f}) {
        // The system is kept from playing by itself, so the one particle emitted below is all that
        // it draws.
        auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) { s.PlayOnEnable = false; });
        system.SetMaterial(material);
        system.Emit(1, {.Position = Vector3(x, 0, 10), .StartColor = Color::Red});
    }
    Shoot();
    // The line runs at y = 2 and is 1 wide: 2.4 is inside and 2.6 is not.
    EXPECT_TRUE(Shows(At({0, 2.4f, 10}), Color::Green));
    EXPECT_TRUE(Shows(At({0, 2.6f, 10}), Color::Black));
    EXPECT_TRUE(Shows(At({3.4f, 0.4f, 10}), Color::Red));
    // One line and two particle systems share the material and so go out in a single call.
    EXPECT_EQ(Graphics::Stats().DrawCalls, 1);
}

TEST_F(Drawing, ALargeMeshDrawsOnlyTheRunsOfTrianglesInView)
{
    // A wall of tiles along x, one metre apart, that reaches far beyond the view to either side.
    constexpr int Tiles = 600;
    MeshData wall;
    const MeshData& tile = MeshShapes::Quad()->Data();
    for (int i = 0; i < Tiles; ++i)
        wall.Append(tile, tile.SubMeshes[0], glm::translate(Matrix4(1), {float(i - Tiles / 2), 0, 0}));
    const auto mesh = std::make_shared<Mesh>(std::move(wall));
    // The counts below say something only if the mesh was split into clusters at all.
    ASSERT_FALSE(mesh->Clusters().empty());
    AddShape(mesh, Material::Unlit(Color::Blue), {0, 0, 10});

    for (const float yaw : {0.0f, 30.0f, -30.0f}) {
        Eye->GetTransform().SetEulerAngles({0, yaw, 0});
        Shoot();
        // Where the middle of the view meets the wall: 10 * tan 30 = 5.8 to the side when the eye
        // is turned by 30 degrees.
        const float ahead = 10 * std::tan(yaw * Math::DegToRad);
        EXPECT_TRUE(Shows(At({ahead, 0, 10}), Color::Blue)) << yaw;
        EXPECT_TRUE(Shows(At({ahead - 0.5f, 0.45f, 10}), Color::Blue)) << yaw;
        EXPECT_EQ(Graphics::Stats().DrawCalls, 1) << yaw;
        // The wall has 600 * 2 = 1200 triangles; at most three clusters of them may be drawn for
        // any of these directions.
        EXPECT_LE(Graphics::Stats().Triangles, 3 * int(Mesh::TrianglesPerCluster)) << yaw;
    }
}

TEST_F(Drawing, ThePainterBatchesWithoutChangingWhatLiesOnTop)
{
    const auto flag = Flag();
    Painter& painter = Graphics::Get().ScreenPainter();
    // Blue and flag take turns, but the three groups do not overlap, so the painter may gather the
    // blues into one call and the flags into another. The white square has to come after the flag
    // beneath it, and the clipped one after the change of clip, which makes four calls for eight
    // paints.
    for (const float x : {0.0f, 100.0f, 200.0f}) {
        painter.Draw(nullptr, {x, 0, 90, 90}, Color::Blue);
        painter.Draw(flag, {x, 0, 40, 40});
    }
    painter.Draw(nullptr, {0, 0, 10, 10});
    painter.SetClip(Rect{300, 0, 50, 50});
    painter.Draw(nullptr, {300, 0, 90, 90}, Color::White.WithAlpha(0.5f));
    Shoot();
    // Each flag is 40 high, so row 5 is in its red half and row 35 in its green one. Columns 349
    // and 350 are the last inside the clip and the first outside.
    const std::pair<glm::ivec2, Color> expected[] = {{{5, 5}, Color::White},    {{205, 5}, Color::Red},
                                                     {{205, 35}, Color::Green}, {{280, 80}, Color::Blue},
                                                     {{349, 49}, Color::Gray},  {{350, 49}, Color::Black}};
    for (const auto& [pixel, color] : expected)
        EXPECT_TRUE(Shows(Picture.Pixel(pixel.x, pixel.y), color)) << pixel.x << " " << pixel.y;
    EXPECT_EQ(Graphics::Stats().DrawCalls, 4);
}

TEST_F(Drawing, APictureOverTheWholeScreenLooksTheSameWhenTheCompositeLaysItOn)
{
    Eye->Background = Color::Hex(0x406080);
    // Strong grading makes it matter that the cover is laid over the graded picture: a cover that
    // was graded as well would come out in another colour.
    Eye->GetObject().Add<PostProcessing>().ColorGrading = {.Enabled = true, .Contrast = 1.6f, .Vignette = 0.5f};
    // Clear on the left, opaque on the right.
    Bitmap ramp(4, 1);
    for (int x = 0; x < ramp.Width(); ++x)
        ramp.SetPixel(x, 0, Color::White.WithAlpha(float(x) / 3));
    const auto cover = std::make_shared<Texture>(ramp, TextureFilter::Bilinear);
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const Rect square{screen.Width - 50, 20, 30, 30};
    const Color tint = Color::Hex(0xC4161C, 0.8f);

    // Only a cover painted first can be laid on before everything else that is painted.
    struct Order {
        bool CoverFirst;
        Bitmap Seen;
        int DrawCalls = 0;
    };
    // The same two paints in both orders. Cover first lets the composite lay it on; cover last
    // forces it to be painted as a draw of its own.
    std::array<Order, 2> orders{{{true}, {false}}};
    for (Order& order : orders) {
        Painter& painter = Graphics::Get().ScreenPainter();
        if (order.CoverFirst)
            painter.Draw(cover, screen, tint);
        painter.Draw(nullptr, square, Color::Blue);
        if (!order.CoverFirst)
            painter.Draw(cover, screen, tint);
        // A copy, because the next round takes a new picture. Paint lasts for one frame only, so
        // each round paints afresh.
        order.Seen = Shoot();
        order.DrawCalls = Graphics::Stats().DrawCalls;
    }
    const auto& [laidOn, painted] = orders;
    EXPECT_EQ(laidOn.DrawCalls, painted.DrawCalls - 1);
    const int inSquare = Screen::Width() - 35;
    // The middle of the square. Painted after the cover it stays pure blue; painted before, it is
    // tinted.
    EXPECT_TRUE(Shows(laidOn.Seen.Pixel(inSquare, 35), Color::Blue));
    EXPECT_FALSE(Shows(painted.Seen.Pixel(inSquare, 35), Color::Blue));
    const int middle = Screen::Height() / 2;
    // The cover is clear at the left edge, so this is the graded background alone. The vignette
    // darkens both edges alike, so the same colour lies under the right edge, where the cover's
    // full alpha times the tint's 0.8 leaves 0.2 of it.
    const Color underneath = laidOn.Seen.Pixel(0, middle);
    EXPECT_FALSE(Shows(underneath, Eye->Background)) << "graded";
    EXPECT_TRUE(Shows(laidOn.Seen.Pixel(Screen::Width() - 1, middle), tint.WithAlpha(1) * 0.8f + underneath * 0.2f));
    for (int x = 0; x < Screen::Width(); x += 7) {
        for (const int y : {middle, 5, Screen::Height() - 1}) {
            const float apart = glm::distance(laidOn.Seen.Pixel(x, y).ToVector(), painted.Seen.Pixel(x, y).ToVector());
            // Inside the square the two orders differ by design, so only the rest is compared.
            if (!square.Contains({float(x), float(y)})) {
                EXPECT_LT(apart, 0.01f) << x << " " << y;
            }
        }
    }
}

TEST_F(Drawing, TheScreenReadsBackWhatWasLastDrawnWhetherInTheWindowOrCopiedThere)
{
    Eye->Background = Color::Red;
    Eye->GetObject().Add<PostProcessing>();
    const auto shootWithCorner = [&] {
        Graphics::Get().ScreenPainter().Draw(nullptr, {0, 0, 10, 10}, Color::Blue);
        Shoot();
        EXPECT_TRUE(Shows(Picture.Pixel(5, 5), Color::Blue));
        EXPECT_TRUE(Shows(Picture.Pixel(50, 50), Color::Red));
    };
    shootWithCorner();

    // Drawn outside the frame's order, the camera's picture does not wait for the next frame.
    Eye->Background = Color::Green;
    // Leaves out the screen paint and the frame loop; ReadScreen must return this newer picture
    // and not the one from the last Shoot.
    Graphics::Get().RenderNow(*Eye);
    EXPECT_TRUE(Shows(Graphics::ReadScreen().Pixel(50, 50), Color::Green));

    // Smaller than the window, the picture is stretched into it.
    Eye->Background = Color::Red;
    Screen::SetResolution(Screen::Width() / 2, Screen::Height() / 2);
    shootWithCorner();
    EXPECT_EQ(Picture.Width(), Screen::Width());
}

TEST_F(Drawing, APaintedPictureKeepsTheDetailOfItsLeastShrunkSide)
{
    // Rows of red and green, one texel high.
    Bitmap rows(64, 64);
    for (int y = 0; y < rows.Height(); ++y)
        for (int x = 0; x < rows.Width(); ++x)
            rows.SetPixel(x, y, y % 2 ? Color::Green : Color::Red);
    const auto texture = std::make_shared<Texture>(rows, TextureFilter::Mipmapped);
    Painter& painter = Graphics::Get().ScreenPainter();
    // The texture is 64 square. The first paint doubles it, the second shrinks it to an eighth
    // across but doubles it upwards, and the third shrinks it to an eighth both ways. A detail
    // level chosen by the most shrunk side would blur the rows of the second.
    painter.Draw(texture, {0, 0, 128, 128});
    painter.Draw(texture, {200, 0, 8, 128});
    painter.Draw(texture, {300, 0, 8, 8});
    Shoot();
    // Walks up a column and wants each pixel to lean clearly to red or green; where rows have
    // blended, the two are nearly equal. The outermost pixels are left out.
    const auto isStriped = [&](int x, int top) {
        for (int y = 2; y < top; ++y)
            if (std::abs(Picture.Pixel(x, y).R - Picture.Pixel(x, y).G) < 0.3f)
                return false;
        return true;
    };
    EXPECT_TRUE(isStriped(64, 126)) << "larger than it is";
    EXPECT_TRUE(isStriped(204, 126)) << "squeezed across and stretched up";
    EXPECT_NEAR(Picture.Pixel(304, 4).R, Picture.Pixel(304, 4).G, 0.1f) << "smaller both ways, the rows blend";
}

TEST_F(Drawing, WorldPaintIsHiddenByWhatStandsBeforeItAndLiesUnderTheScreenPaint)
{
    AddShape(MeshShapes::Quad(), Material::Unlit(Color::Green), {0, 0, 4}, Vector3(2));
    Eye->GetObject().Add<PostProcessing>();
    // Added once, this is called again for each picture below, while screen paint has to be given
    // anew every round.
    Graphics::Get().PaintingWorld.Add([](Camera&, Painter& painter) {
        const auto square = [&](Vector3 centre, Color color) {
            const auto corner = [&](float x, float y) {
                return PaintVertex{centre + Vector3(x, y, 0) * 0.5f, {}, color};
            };
            painter.Draw(nullptr, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
        };
        // One square behind the green quad, one beside it, and one nearer to the eye than it.
        square({0, 0, 8}, Color::Red);
        square({-3, 0, 8}, Color::Red);
        square({1.2f, 0, 2}, Color::Red);
    });
    for (const int level : {0, 1, 2}) {
        QualitySettings::SetLevel(level);
        // The screen paint is centred on the near square, so the two compete for the same pixels
        // and blue has to win.
        const Vector3 nearSquare = Eye->WorldToScreenPoint({1.2f, 0, 2});
        Graphics::Get().ScreenPainter().Draw(nullptr, {nearSquare.x - 5, nearSquare.y - 5, 10, 10}, Color::Blue);
        Shoot();
        EXPECT_TRUE(Shows(At({0, 0, 4}), Color::Green)) << "at level " << level;
        EXPECT_TRUE(Shows(At({-3, 0, 8}), Color::Red)) << "at level " << level;
        EXPECT_TRUE(Shows(At({1.2f, 0, 2}), Color::Blue)) << "at level " << level;
    }
}

TEST_F(Drawing, ATextureShowsLaterEditsAtAnyResolutionAndInTheNextRun)
{
    const auto glyphs = std::make_shared<Texture>(Bitmap(3, 3, PixelFormat::Alpha), TextureFilter::Point);
    const auto showsTopMiddle = [&] {
        Graphics::Get().ScreenPainter().Draw(glyphs, {0, 0, 30, 30}, Color::Red);
        // Each texel covers 10 pixels, so (15, 25) is in the top middle one, at (1, 2), and (15,
        // 15) in the centre one, which stays clear.
        return Shows(Shoot().Pixel(15, 25), Color::Red) && Shows(Picture.Pixel(15, 15), Color::Black);
    };
    EXPECT_FALSE(showsTopMiddle());
    Bitmap dot(1, 1, PixelFormat::Alpha);
    dot.MakeOpaque();
    // The texture has been drawn by now, so the edit has to reach the copy that the graphics card
    // already holds.
    glyphs->SetPixels(1, 2, dot);
    // Column 3 is one past the last. The edit is refused as a whole, and the next picture shows
    // the texture unharmed.
    EXPECT_THROW(glyphs->SetPixels(3, 0, dot), std::invalid_argument);
    EXPECT_TRUE(showsTopMiddle());

    Screen::SetResolution(640, 360);
    EXPECT_TRUE(showsTopMiddle());
    EXPECT_EQ(Picture.Width(), 640);
    Restart();
    EXPECT_TRUE(showsTopMiddle());
}

TEST_F(Drawing, APictureFromAFileLeavesMemoryOnceDrawnAndIsReadAgainWhenNeeded)
{
    Bitmap flag(1, 2);
    flag.SetPixel(0, 0, Color::Red);
    flag.SetPixel(0, 1, Color::Green);
    const auto file = DataDir.Path() / "flag.png";
    flag.SavePng(file);
    const auto texture = Assets::Load<Texture>(file.string());
    texture->SetFilter(TextureFilter::Point);
    const auto showsFlag = [&] {
        Graphics::Get().ScreenPainter().Draw(texture, {0, 0, 30, 30}, Color::White);
        return Shows(Shoot().Pixel(15, 5), Color::Red) && Shows(Picture.Pixel(15, 25), Color::Green);
    };

    // Loaded but not yet drawn, it holds nothing; read, it holds its pixels until it is next drawn.
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Bytes(), flag.Bytes()));
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_TRUE(showsFlag());
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Bytes(), flag.Bytes()));
    EXPECT_TRUE(showsFlag());
    EXPECT_FALSE(texture->HoldsPixels());

    // A new context has none of the old one's textures, so the file is read again.
    Restart();
    EXPECT_TRUE(showsFlag());

    // An edit makes the picture the only copy there is.
    Bitmap blue(1, 1);
    blue.SetPixel(0, 0, Color::Blue);
    // Only the lower pixel is given, so the green one above has to be fetched from the file before
    // the file is spoilt below.
    texture->SetPixels(0, 0, blue);
    Files::Write(file, Bytes{1, 2, 3});
    Restart();
    Graphics::Get().ScreenPainter().Draw(texture, {0, 0, 30, 30}, Color::White);
    EXPECT_TRUE(Shows(Shoot().Pixel(15, 5), Color::Blue) && Shows(Picture.Pixel(15, 25), Color::Green));
    EXPECT_TRUE(texture->HoldsPixels());
    // No error means that the spoilt file was not read: the texture kept its edited pixels in
    // memory and was uploaded from those.
    EXPECT_EQ(Logs.Take(LogType::Error), 0);
}

TEST_F(Drawing, APictureWhoseFileHasGoneShowsMagentaAfterTheContextIsLost)
{
    const auto file = DataDir.Path() / "white.png";
    Bitmap white(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            white.SetPixel(x, y, Color::White);
    white.SavePng(file);
    const auto texture = Assets::Load<Texture>(file.string());
    const auto draw = [&] {
        Graphics::Get().ScreenPainter().Draw(texture, {0, 0, 30, 30}, Color::White);
        return Shoot().Pixel(15, 15);
    };
    EXPECT_TRUE(Shows(draw(), Color::White));
    // Once drawn, the texture has let go of its pixels, so after the restart it must turn to this
    // file, which no longer holds a picture.
    Files::Write(file, Bytes{1, 2, 3});
    Restart();
    EXPECT_TRUE(Shows(draw(), Color::Hex(0xFF00FF)));
    EXPECT_EQ(Logs.Take(LogType::Error, "white"), 1);
}

TEST_F(Drawing, ASteadyFrameAllocatesNothing)
{
    AddSunlitGround();
    AddSkinnedCube();
    Spawn<Environment>();
    Spawn<BlobShadow>();
    Eye->GetObject().Add<PostProcessing>();
    auto& system = Spawn<ParticleSystem>();
    // The limit of 20 is reached after 20 / 600 of a second, so the number of particles soon stops
    // growing.
    system.EmissionRate = 600;
    system.MaxParticles = 20;
    const auto frames = [&] {
        for (int i = 0; i < 5; ++i) {
            Graphics::Get().ScreenPainter().Draw(nullptr, {0, 0, 10, 10});
            RunFrames();
        }
    };
    // The first frames may allocate while buffers grow to their size; only the second batch is
    // counted.
    frames();
    const AllocationCounter allocations;
    frames();
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Thalor
