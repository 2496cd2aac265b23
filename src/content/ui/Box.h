#pragma once

#include "framework/ui/TransformData.h"

namespace Thalor::Content::Kit {

namespace UI = Framework::UI;

/// An element, given as its object or as any of its components.
class Node {
public:
    Node(SceneObject& object) : m_Object(&object) {}
    Node(const Component& component) : m_Object(&component.GetObject()) {}

    SceneObject& operator*() const { return *m_Object; }
    SceneObject* operator->() const { return m_Object; }

private:
    SceneObject* m_Object;
};

enum class Mirroring : uint8_t { ByLanguage, ByHand, Never };

/// A place in the parent, as it is in English. The pivot is its centre.
struct Box {
    UI::TransformData Placement;
    Mirroring Mirror = Mirroring::ByLanguage;

    /// The same in every language. Also for what code moves: a mirrored element goes back whenever it is enabled.
    Box Fixed() const { return {Placement, Mirroring::Never}; }
    /// Mirrored only by whoever calls its RtlTransform: for the controls that follow the player's hand.
    Box Handed() const { return {Placement, Mirroring::ByHand}; }
};

/// Places in canvas units. From an edge, x and y count inwards; from the middle, rightwards and upwards.
namespace At {

Box TopLeft(float x, float y, float width, float height);
Box Top(float x, float y, float width, float height);
Box TopRight(float x, float y, float width, float height);
Box Left(float x, float y, float width, float height);
Box Center(float x, float y, float width, float height);
Box Right(float x, float y, float width, float height);
Box BottomLeft(float x, float y, float width, float height);
Box Bottom(float x, float y, float width, float height);
Box BottomRight(float x, float y, float width, float height);

/// Centred; also for a member of a Row, Column or Grid.
Box Size(float width, float height);

Box Fill(float margin = 0);
Box Fill(float left, float top, float right, float bottom);
/// Shares of the parent, from its bottom left.
Box Share(Vector2 min, Vector2 max, float margin = 0);

// Across the whole parent, but for a margin at both ends.
Box TopBand(float y, float height, float margin = 0);
Box MiddleBand(float y, float height, float margin = 0);
Box BottomBand(float y, float height, float margin = 0);
Box LeftBand(float x, float width, float margin = 0);
Box RightBand(float x, float width, float margin = 0);

}  // namespace At

/// Puts an element there, with an RtlTransform if its mirror image lies elsewhere.
RectTransform& Place(Node element, const Box& box);

/// Nothing that is added inside the element from now on mirrors: for maps, sights and the like.
void KeepLeftToRight(Node element);
/// Whether what is added inside the element mirrors.
bool Mirrors(Node element);
/// Calls `apply` with the writing direction whenever the element is enabled or the language changes.
void FollowDirection(Node element, std::function<void(bool rightToLeft)> apply);
/// Draws a sprite that points somewhere, such as an arrow, the other way round in Persian.
void FlipWithDirection(Node element);

}  // namespace Thalor::Content::Kit
