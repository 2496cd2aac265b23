#pragma once

#include "engine/scene/Component.h"
#include "framework/core/collections/Comparers.h"

namespace Thalor::Game {

class AIPath;

/// A waypoint of an AIPath, or one of the places round the player from which enemies attack.
class AIPathNode : public Component, public Framework::IDistance {
public:
    int Level = 0;      ///< Its row.
    int LineIndex = 0;  ///< Its place across the row.
    int Thickness = 1;
    Ref<AIPathNode> Right;
    Ref<AIPathNode> Left;
    Ref<AIPathNode> Front;  ///< Towards the post; empty in the last row.
    Ref<AIPath> Path;       ///< Found among its parents.

    Vector3 Position() const { return GetTransform().Position(); }

    /// The walkers that are heading for it; never below 0.
    int ActorCounter() const { return m_Counter; }
    void SetActorCounter(int count) { m_Counter = std::max(count, 0); }

    /// Scratch for sorting.
    float Distance() const override { return m_Distance; }
    void SetDistance(float distance) override { m_Distance = distance; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    int m_Counter = 0;
    float m_Distance = 0;
};

int CompareLineIndices(const AIPathNode& x, const AIPathNode& y);
using AIPathPointIndexComparer = Framework::Comparer<AIPathNode, CompareLineIndices>;

}  // namespace Thalor::Game
