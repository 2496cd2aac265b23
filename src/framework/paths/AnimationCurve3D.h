#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"

#include <span>
#include <string>

namespace Thalor::Framework {

struct Keyframe3D {
    float Time = 0;
    Vector3 Value{};
    Vector3 InTangent{};  ///< The slope of each axis on arrival.
    Vector3 OutTangent{};

    /// Orders two keys by time: below, equal to or above 0.
    static int Compare(const Keyframe3D& x, const Keyframe3D& y);

    bool operator==(const Keyframe3D&) const = default;
};

/// A point over time: a curve for each axis, all with the same key times. An index without a key throws
/// std::out_of_range.
class AnimationCurve3D {
public:
    AnimationCurve3D() = default;
    explicit AnimationCurve3D(std::span<const Keyframe3D> keys);

    static AnimationCurve3D EaseInOut(float timeStart, Vector3 valueStart, float timeEnd, Vector3 valueEnd);
    static AnimationCurve3D Linear(float timeStart, Vector3 valueStart, float timeEnd, Vector3 valueEnd);
    /// The times are those of `x`; the other two need at least as many keys.
    static AnimationCurve3D Create(const AnimationCurve& x, const AnimationCurve& y, const AnimationCurve& z);

    void AddKey(const Keyframe3D& key);
    /// Gives the key's new index.
    int MoveKey(int index, const Keyframe3D& key);
    void RemoveKey(int index);
    void SmoothTangents(int index, float weight);

    Vector3 Evaluate(float time) const;

    int Length() const { return int(GetXKeys().size()); }
    Keyframe3D operator[](int index) const;
    std::vector<Keyframe3D> GetKeys() const;
    const std::vector<CurveKey>& GetXKeys() const { return m_CurveX.Keys(); }
    const std::vector<CurveKey>& GetYKeys() const { return m_CurveY.Keys(); }
    const std::vector<CurveKey>& GetZKeys() const { return m_CurveZ.Keys(); }

    CurveWrap PreWrapMode() const { return m_CurveX.PreWrap; }
    CurveWrap PostWrapMode() const { return m_CurveX.PostWrap; }
    void SetPreWrapMode(CurveWrap mode) { m_CurveX.PreWrap = m_CurveY.PreWrap = m_CurveZ.PreWrap = mode; }
    void SetPostWrapMode(CurveWrap mode) { m_CurveX.PostWrap = m_CurveY.PostWrap = m_CurveZ.PostWrap = mode; }

private:
    AnimationCurve m_CurveX;
    AnimationCurve m_CurveY;
    AnimationCurve m_CurveZ;
};

/// Says how an authoring tool should show a curve. It has no effect in the game.
struct CurveEditorAttribute {
    Engine::Color Color;
    std::string Name;

    CurveEditorAttribute(float red, float green, float blue, std::string name)
        : Color{red, green, blue, 1}, Name(std::move(name))
    {}
};

}  // namespace Thalor::Framework
