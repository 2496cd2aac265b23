#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Color.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework {

/// Maps a time to a point in the world, through keys. Call Rebuild after changing the keys of a live path.
class Path3D : public StaticBehaviour {
public:
    WrapMode PreWrapMode = WrapMode::ClampForever;
    WrapMode PostWrapMode = WrapMode::ClampForever;
    bool UseWorldSpace = true;  ///< False: the keys move with the object.

    // For authoring tools; they have no effect in the game.
    bool ShowPath = false;
    bool ShowPoints = true;
    Engine::Color Color = Engine::Color::Blue;
    float PointRadius = 0.1f;
    int SmoothAmount = 20;
    float PathTime = 0;
    int SelectedIndex = 0;
    int GroundLayer = 1;

    /// The number of keys.
    virtual int Length() const = 0;
    /// The time of the last key.
    virtual float TimeLength() const = 0;
    virtual void Rebuild() = 0;
    virtual Vector3 Evaluate(float time) const = 0;
    // Both wrap the index, and throw std::out_of_range on a path without keys.
    virtual float GetTime(int pointIndex) const = 0;
    /// As it is stored, also when that is in the object's space.
    virtual Vector3 GetPoint(int pointIndex) const = 0;

    /// The unit direction from the point at `time` to that `deltaTime` later; zero where the path stands still.
    Vector3 GetDirection(float time, float deltaTime) const;
    void GetDirection(float time, float deltaTime, Vector3& direction) const
    {
        direction = GetDirection(time, deltaTime);
    }
    /// Brings an index into range by the wrap modes.
    int GetValidIndex(int pointIndex) const;

    /// Metres along the path, measured in `precision` straight steps.
    static float CalcDistance(const Path3D& path, float startTime, float endTime, int precision);
    /// For each key, the metres from the first key. Empty without a path.
    static std::vector<float> CalcDistances(const Path3D* path, int precision);
    /// For each key, the metres from the key before it.
    static std::vector<float> CalcDeltaDistances(const Path3D* path, int precision);
    /// Points evenly spaced in time, both ends included. Throws std::invalid_argument for fewer than 2.
    static std::vector<Vector3> CalcPoints(const Path3D& path, int count);

protected:
    static constexpr float MinDeltaTime = 0.0001f;

    void OnCreate() override;

    Vector3 ToWorld(Vector3 point) const { return UseWorldSpace ? point : GetTransform().TransformPoint(point); }
};

/// Marks a place for an authoring tool to show.
class Point3D : public Component {
public:
    Engine::Color Color = Engine::Color::Red;
    float GizmoRadius = 0.1f;

    Vector3 Position() const { return GetTransform().Position(); }
};

/// The same mark, for a place that belongs to no path.
class PointGizmo : public Point3D {};

}  // namespace Thalor::Framework
