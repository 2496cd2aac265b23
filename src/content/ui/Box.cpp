/*
 * Turns short descriptions of a place into anchors and offsets, and applies them so that elements
 * change sides with the writing direction. The functions in At describe each axis as a Span and
 * join two of them into a Box, as it lies in English. Place applies the Box and decides whether
 * the element needs an RtlTransform. It reads the marks on the parents at the moment of the call,
 * so KeepLeftToRight has to come before anything is put inside the element.
 */
#include "content/ui/Box.h"

#include "framework/core/localization/Localization.h"
#include "framework/ui/RtlTransform.h"

namespace Thalor::Content::Kit {
namespace {

using Framework::Localization;

// An empty mark; Mirrors looks for it on an element and up through its parents.
class LeftToRightOnly : public Component {};

class DirectionFollower : public Component, public Framework::ILocalized {
public:
    // Has to be set before the first OnEnable, which calls it at once; an empty std::function
    // would throw.
    std::function<void(bool)> Apply;

    Framework::LocalizedKind Kind() const override { return Framework::LocalizedKind::RtlTransform; }
    void FollowLanguage() override { Apply(Localization::IsRightToLeft()); }

protected:
    void OnEnable() override { FollowLanguage(); }
};

/// Where a box lies along one axis.
struct Span {
    // Anchors are shares of the parent's length, from 0 to 1; offsets are canvas units added to
    // them.
    float AnchorMin, AnchorMax, OffsetMin, OffsetMax;
};

Span FromLow(float gap, float length)
{
    return {0, 0, gap, gap + length};
}

Span FromMiddle(float shift, float length)
{
    return {0.5f, 0.5f, shift - length / 2, shift + length / 2};
}

// The offsets are negative, as they count back from the parent's high edge: a gap of 10 and a
// length of 40 give -50 to -10.
Span FromHigh(float gap, float length)
{
    return {1, 1, -gap - length, -gap};
}

Span Across(float lowMargin, float highMargin)
{
    return {0, 1, lowMargin, -highMargin};
}

Box BoxOf(Span x, Span y)
{
    Box box;
    box.Placement.Pivot = {0.5f, 0.5f};
    box.Placement.AnchorMin = {x.AnchorMin, y.AnchorMin};
    box.Placement.AnchorMax = {x.AnchorMax, y.AnchorMax};
    box.Placement.OffsetMin = {x.OffsetMin, y.OffsetMin};
    box.Placement.OffsetMax = {x.OffsetMax, y.OffsetMax};
    return box;
}

// Comparing the low corner is enough, since mirroring swaps left and right: if the left edge stays
// put, so does the right. Center(0, 0, 100, 40) is symmetric; with x at 10 it is not.
bool IsSymmetric(const UI::TransformData& placement)
{
    const UI::TransformData mirrored = placement.Mirrored();
    return mirrored.AnchorMin == placement.AnchorMin && mirrored.OffsetMin == placement.OffsetMin;
}

}  // namespace

namespace At {

// clang-format off
Box TopLeft(float x, float y, float width, float height)     { return BoxOf(FromLow(x, width), FromHigh(y, height)); }
Box Top(float x, float y, float width, float height)         { return BoxOf(FromMiddle(x, width), FromHigh(y, height)); }
Box TopRight(float x, float y, float width, float height)    { return BoxOf(FromHigh(x, width), FromHigh(y, height)); }
Box Left(float x, float y, float width, float height)        { return BoxOf(FromLow(x, width), FromMiddle(y, height)); }
Box Center(float x, float y, float width, float height)   { return BoxOf(FromMiddle(x, width), FromMiddle(y, height)); }
Box Right(float x, float y, float width, float height)       { return BoxOf(FromHigh(x, width), FromMiddle(y, height)); }
Box BottomLeft(float x, float y, float width, float height)  { return BoxOf(FromLow(x, width), FromLow(y, height)); }
Box Bottom(float x, float y, float width, float height)      { return BoxOf(FromMiddle(x, width), FromLow(y, height)); }
Box BottomRight(float x, float y, float width, float height) { return BoxOf(FromHigh(x, width), FromLow(y, height)); }

Box TopBand(float y, float height, float margin)    { return BoxOf(Across(margin, margin), FromHigh(y, height)); }
Box MiddleBand(float y, float height, float margin) { return BoxOf(Across(margin, margin), FromMiddle(y, height)); }
Box BottomBand(float y, float height, float margin) { return BoxOf(Across(margin, margin), FromLow(y, height)); }
Box LeftBand(float x, float width, float margin)    { return BoxOf(FromLow(x, width), Across(margin, margin)); }
Box RightBand(float x, float width, float margin)   { return BoxOf(FromHigh(x, width), Across(margin, margin)); }
// clang-format on

Box Size(float width, float height)
{
    return Center(0, 0, width, height);
}

Box Fill(float margin)
{
    return Fill(margin, margin, margin, margin);
}

Box Fill(float left, float top, float right, float bottom)
{
    return BoxOf(Across(left, right), Across(bottom, top));
}

Box Share(Vector2 min, Vector2 max, float margin)
{
    return BoxOf({min.x, max.x, margin, -margin}, {min.y, max.y, margin, -margin});
}

}  // namespace At

RectTransform& Place(Node element, const Box& box)
{
    RectTransform& rect = RectTransform::Of(*element);
    box.Placement.ApplyTo(rect);

    // The parent is asked, not the element, so an element marked by KeepLeftToRight can still
    // change sides itself. A ByHand box gets its mirrored data even inside a marked parent.
    const bool followsLanguage = box.Mirror == Mirroring::ByLanguage && !IsSymmetric(box.Placement) &&
                                 (!element->Parent() || Mirrors(*element->Parent()));
    const auto configure = [&](UI::RtlTransform& mirror) {
        mirror.AspectRatios = {16.0f / 9};
        mirror.IgnoreLocalization = box.Mirror == Mirroring::ByHand;
        mirror.LtrData = box.Placement;
        mirror.RtlData = followsLanguage || mirror.IgnoreLocalization ? box.Placement.Mirrored() : box.Placement;
    };
    // An RtlTransform from an earlier Place is rewritten even if the new box does not mirror;
    // otherwise it would keep the old place.
    if (auto* mirror = element->Get<UI::RtlTransform>())
        configure(*mirror);
    else if (followsLanguage || box.Mirror == Mirroring::ByHand)
        element->Add<UI::RtlTransform>(configure);
    return rect;
}

void KeepLeftToRight(Node element)
{
    element->GetOrAdd<LeftToRightOnly>();
}

bool Mirrors(Node element)
{
    return !element->GetInParents<LeftToRightOnly>();
}

void FollowDirection(Node element, std::function<void(bool rightToLeft)> apply)
{
    if (Mirrors(element))
        element->Add<DirectionFollower>([&](DirectionFollower& follower) { follower.Apply = std::move(apply); });
}

void FlipWithDirection(Node element)
{
    // Replaces the whole local scale, so no other scale on the element survives.
    FollowDirection(element, [object = Ref(*element)](bool rightToLeft) {
        object->GetTransform().SetLocalScale({rightToLeft ? -1 : 1, 1, 1});
    });
}

}  // namespace Thalor::Content::Kit
