/*
 * Checks textures, meshes, materials and merged scenery as data, without looking at a drawn frame.
 * Pictures go to files or bytes and back, meshes are offered data that does not fit, and results
 * are read straight from pixels, indices, properties and bounds. Failed loads are also checked by
 * the errors they leave in Logs.
 */
#include "engine/platform/Assets.h"
#include "engine/render/StaticScenery.h"
#include "engine/storage/Files.h"
#include "support/LargestAllocation.h"
#include "support/RenderTest.h"

namespace Thalor {
namespace {

using RenderAssets = RenderTest;

TEST_F(RenderAssets, APictureKeepsItsPixelsAndItsWayUpThroughAFile)
{
    Bitmap bitmap(16, 32);
    // Only the upper half is painted, so a picture turned over on its way through the file would
    // not match.
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            bitmap.SetPixel(x, y, Color::Red);
    const auto file = DataDir.Path() / "new" / "picture.png";
    bitmap.SavePng(file);

    EXPECT_TRUE(std::ranges::equal(Assets::Load<Texture>(file.string())->Pixels().Bytes(), bitmap.Bytes()));
    // JPEG loses detail, so bounds are checked instead of equal bytes, at two points well away
    // from the border between the halves at row 16.
    const auto jpeg = Texture::Decode(bitmap.EncodeJpg());
    ASSERT_TRUE(jpeg);
    EXPECT_GT(jpeg->Pixels().Pixel(8, 30).R, 0.9f);
    EXPECT_LT(jpeg->Pixels().Pixel(8, 1).R, 0.1f);
}

TEST_F(RenderAssets, AMissingOrDamagedTextureIsNamedAndStoodInFor)
{
    Bytes cut = Bitmap(8, 8).EncodePng();
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(Texture::Decode(cut));
    Files::Write(DataDir.Path() / "cut.png", cut);

    // One file is cut short and the other was never written. Either way Load logs one error that
    // names the file and still returns a texture, a magenta one, so callers get something to draw.
    for (const char* name : {"cut.png", "absent.png"}) {
        const auto texture = Assets::Load<Texture>((DataDir.Path() / name).string());
        EXPECT_EQ(Logs.Take(LogType::Error, name), 1);
        EXPECT_EQ(texture->Pixels().Pixel(1, 0), Color::Hex(0xFF00FF));
    }
}

/// A whole picture with a second IDAT chunk that claims a gigabyte and holds a few bytes.
Bytes PngWithAChunkClaimingAGigabyte()
{
    constexpr size_t EndChunkSize = 12;
    constexpr std::array<uint8_t, 8> Claim{0x40, 0, 0, 0, 'I', 'D', 'A', 'T'};
    Bytes png = Bitmap(1, 1).EncodePng();
    const Bytes end(png.end() - EndChunkSize, png.end());
    // The closing chunk is taken off and put back last, so that the forged chunk stands between
    // the whole picture and its end.
    png.resize(png.size() - EndChunkSize);
    png.insert(png.end(), Claim.begin(), Claim.end());
    png.insert(png.end(), 64, 0);
    png.insert(png.end(), end.begin(), end.end());
    return png;
}

TEST_F(RenderAssets, APictureWhoseChunkClaimsMoreThanTheFileIsRefusedBeforeABufferIsSizedByIt)
{
    const Bytes png = PngWithAChunkClaimingAGigabyte();
    // Created after the picture is built, so that only what decoding allocates is measured.
    const LargestAllocation largest;
    EXPECT_FALSE(Texture::Decode(png));
    // The decoder would have doubled its buffer past the claim, to 2 GiB.
    EXPECT_LT(largest.Size(), 1 << 20);
}

TEST_F(RenderAssets, AMeshRefusesDataThatDoesNotAddUpAndKeepsItsOwn)
{
    // Each fault breaks one rule on a quad of 4 vertices and 6 indices. Five indices are not whole
    // triangles, index 4 is one past the last vertex, and a run of {3, 6} reaches to 9.
    const std::function<void(MeshData&)> faults[] = {
        [](MeshData& data) { data.Normals.pop_back(); },    [](MeshData& data) { data.Indices.pop_back(); },
        [](MeshData& data) { data.Indices[0] = 4; },        [](MeshData& data) { data.SubMeshes = {{3, 6}}; },
        [](MeshData& data) { data.BoneWeights.resize(4); },
    };
    Mesh mesh(MeshShapes::Cube()->Data());
    for (const auto& spoil : faults) {
        MeshData data = MeshShapes::Quad()->Data();
        spoil(data);
        EXPECT_THROW(mesh.SetData(data), std::invalid_argument);
    }
    // A cube has 6 faces * 2 triangles * 3 = 36 indices and a quad 6, so data taken over before
    // the check would show here.
    EXPECT_EQ(mesh.Data().Indices.size(), 36u);
}

TEST_F(RenderAssets, ShapesWindTheWayTheirNormalsFace)
{
    for (const auto& shape : {MeshShapes::Quad(), MeshShapes::Plane(), MeshShapes::Cube(), MeshShapes::Sphere()}) {
        MeshData mirrored;
        // A scale of -1 along x turns triangles inside out, so Append has to reverse their
        // winding. CalculateNormals goes by the winding alone, and its result agrees with the
        // transformed normals only if that was done.
        mirrored.Append(shape->Data(), shape->Data().SubMeshes[0], Math::Compose({}, Quaternion(), {-1, 1, 1}));
        MeshData recalculated = mirrored;
        recalculated.CalculateNormals();
        const size_t vertex = mirrored.Positions.size() / 2;
        EXPECT_GT(glm::dot(recalculated.Normals[vertex], mirrored.Normals[vertex]), 0.9f);
    }
}

TEST_F(RenderAssets, ARenderersOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone)
{
    const auto shared = Material::Lit(Color::Red);
    MeshRenderer& renderer = AddShape(MeshShapes::Cube(), shared, {});
    const auto own = renderer.OwnMaterial();
    own->SetColor(Color::Blue);
    own->SetTextureOffset("_MainTex", {0.5f, 0});

    EXPECT_EQ(shared->GetColor(), Color::Red);
    EXPECT_EQ(own->GetVector("_MainTex_ST"), Vector4(1, 1, 0.5f, 0));
    EXPECT_TRUE(own->HasProperty("_SpecColor"));
    EXPECT_FALSE(Material::Unlit()->HasProperty("_SpecColor"));

    // The renderer still knows its copy after wearing another material in between, so it does not
    // copy a second time.
    renderer.SetMaterial(shared);
    renderer.SetMaterial(own);
    EXPECT_EQ(renderer.OwnMaterial(), own);

    // The copy is a material of its own, made after the one it was copied from, and assigning keeps who is who.
    EXPECT_GT(own->Serial(), shared->Serial());
    const uint64_t serial = own->Serial();
    *own = *shared;
    EXPECT_EQ(own->Serial(), serial);
    EXPECT_EQ(own->GetColor(), Color::Red);
}

TEST_F(RenderAssets, SceneryIsMergedByMaterialAndCellWhereItStands)
{
    SceneObject& root = SceneObject::Create("Scenery");
    // The root stands at y = 5 while the blocks are at y = 0, so a merge that mixed up world space
    // and the root's own would shift the bounds.
    root.GetTransform().SetPosition({0, 5, 0});
    const auto stone = Material::Lit();
    for (const float x : {1.0f, 5.0f, 9.0f, 100.0f}) {
        MeshRenderer& block = AddShape(MeshShapes::Cube(), stone, {x, 0, 1});
        block.IsStatic = x != 9;
        block.GetObject().SetParent(&root);
    }
    MergeStaticScenery(root);

    std::vector<Bounds> drawn;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
        if (renderer->IsEnabled())
            drawn.push_back(renderer->WorldBounds());
    const Vector3 half(0.5f);
    // The blocks at 1 and 5 become one box from 0.5 to 5.5: centre 3, half size 2.5. The one at 9
    // is not static and stays itself, and the one at 100 is too far off to share their cell.
    EXPECT_EQ(drawn, (std::vector<Bounds>{{{9, 0, 1}, half}, {{3, 0, 1}, {2.5f, 0.5f, 0.5f}}, {{100, 0, 1}, half}}));
}

}  // namespace
}  // namespace Thalor
