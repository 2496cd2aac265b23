#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace Thalor {

/// A main camera at the origin that looks along +z, and shapes to put before it.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(Display output = Display::None) : EngineTest(output) { AddCamera(); }

    void AddCamera()
    {
        Eye = Spawn<Camera>();
        Eye->GetObject().Tag = Camera::MainTag;
    }

    static MeshRenderer& AddShape(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                                  Vector3 position, Vector3 scale = Vector3(1))
    {
        SceneObject& object = SceneObject::Create("Shape");
        object.GetTransform().SetLocalPose(position, Quaternion(), scale);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.SharedMesh = mesh;
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    /// A red cube at the origin that hangs on one bone, which is returned.
    static Transform& AddSkinnedCube()
    {
        MeshData data = MeshShapes::Cube()->Data();
        data.BindPoses.assign(2, Matrix4(1));
        data.BoneWeights.assign(data.Positions.size(), {{1, 0, 0, 0}});
        SceneObject& object = SceneObject::Create("Skinned");
        Transform& bone = object.AddChild("Bone").GetTransform();
        auto& renderer = object.Add<SkinnedMeshRenderer>();
        renderer.SharedMesh = std::make_shared<Mesh>(std::move(data));
        renderer.Bones = {object.GetTransform(), bone};
        renderer.SetMaterial(Material::Unlit(Color::Red));
        return bone;
    }

    Ref<Camera> Eye;
};

/// The same with a GL context, and ways to read what was drawn.
class PictureTest : public RenderTest {
protected:
    PictureTest() : RenderTest(Display::Offscreen) {}

    const Bitmap& Shoot() { return Picture = Snapshot(); }

    /// The pixel of the last picture that shows this point of the world.
    Color At(Vector3 point) const
    {
        const Vector3 pixel = Eye->WorldToScreenPoint(point);
        return Picture.Pixel(int(pixel.x), int(pixel.y));
    }

    static testing::AssertionResult Shows(Color seen, Color expected)
    {
        if (glm::distance(seen.ToVector(), expected.ToVector()) < 0.04f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.R << " " << seen.G << " " << seen.B << " " << seen.A;
    }

    Bitmap Picture;
};

}  // namespace Thalor
