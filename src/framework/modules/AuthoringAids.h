#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {
class Texture;
}

// Components that a scene carries for level-building tools. They play no part in the running game.

namespace Thalor::Framework::Modules {

/// Marks an object that only the level's author should see.
class EditorObject : public Component {
protected:
    void OnCreate() override { GetObject().SetActive(false); }
};

/// How the meshes below some roots are to be merged.
class BatchMesh : public Component {
public:
    enum class SortAxis : int32_t { None, X, Y, Z, InverseX, InverseY, InverseZ, Custom };

    std::vector<Ref<Transform>> Roots;
    Vector3 UnitLength{30, 30, 30};
    bool SeprateByMesh = false;
    bool SeprateByMaterial = true;
    int MaxPolyCount = 30000;
    SortAxis Sort = SortAxis::None;
    LayerMask Layers = MaskOf(28) - 1;
    bool DisableRenderers = true;
    Vector3 SortAxisStart{};
    Vector3 SortAxisEnd{};
    std::vector<Ref<SceneObject>> ChildMeshes;
};

class ChildCounter : public Component {
public:
    int Count = 0;
};

/// A brush that scatters objects over the ground.
class Implant : public Component {
public:
    std::string ImplantAsset;  ///< The path of the asset that lists what is scattered.
    Ref<Transform> Root;
    Engine::LayerMask LayerMask = MaskOf(0);
    float MinRadius = 0;
    float MaxRadius = 1;
    int Density = 1;
    float RectWidth = 1;
    float RectHeight = 1;
    float Rotation = 0;
    int BrushMode = 0;
    float OffsetY = 0;
    std::vector<Vector3> Points;
    bool IsEnable = true;
    bool Uniform = true;
};

/// A brush that paints into a texture.
class PaintColor : public Component {
public:
    std::shared_ptr<Engine::Texture> Texture;
    Engine::Color Color = Engine::Color::White;
    Engine::LayerMask LayerMask = MaskOf(24) - 1;
    float Radius = 32;
    bool UV2 = false;
    float Strength = 50;
    float Falloff = 0.8f;
    float BrushScale = 4;
    bool ChannelR = true;
    bool ChannelG = false;
    bool ChannelB = false;
    bool ChannelA = false;
    bool Brush = false;
    bool ShadowMode = false;
    bool AutoSave = true;
    std::vector<Engine::Color> FavoriteColors;
};

/// A tape measure. Each end is a free point, unless it is locked to a transform.
class Meter : public Component {
public:
    std::string MeterName = "Meter";
    Ref<Transform> LockStartPoint;
    Ref<Transform> LockEndPoint;
    Engine::Color Color = Engine::Color::Hex(0xFFEB04);
    float GizmoRadius = 0.1f;
    bool ScaleToPixels = false;
    int PixelPerUnit = 128;
    Vector3 FreeStartPoint{};
    Vector3 FreeEndPoint{};

    Vector3 StartPosition() const { return LockStartPoint ? LockStartPoint->Position() : FreeStartPoint; }
    Vector3 EndPosition() const { return LockEndPoint ? LockEndPoint->Position() : FreeEndPoint; }
    /// Moves the transform of a locked end.
    void SetStartPosition(Vector3 position) { MoveEnd(LockStartPoint, FreeStartPoint, position); }
    void SetEndPosition(Vector3 position) { MoveEnd(LockEndPoint, FreeEndPoint, position); }
    float Distance() const { return glm::distance(StartPosition(), EndPosition()); }

private:
    static void MoveEnd(const Ref<Transform>& lock, Vector3& freePoint, Vector3 position)
    {
        if (lock)
            lock->SetPosition(position);
        else
            freePoint = position;
    }
};

}  // namespace Thalor::Framework::Modules
