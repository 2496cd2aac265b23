#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework {

/// Something that can be ordered by how far away it is.
class IDistance {
public:
    virtual ~IDistance() = default;

    virtual float Distance() const = 0;
    virtual void SetDistance(float distance) = 0;
};

/// A three-way comparer for QuickSort, over a list of values, pointers or Refs.
template <class Item, int (*Order)(const Item&, const Item&)>
class Comparer {
public:
    bool Descending = false;

    static Comparer& Instance()
    {
        static RunWide<Comparer> instance;
        return *instance;
    }

    int Compare(const Item& x, const Item& y) const { return Descending ? Order(y, x) : Order(x, y); }

    template <class Element>
    int operator()(const Element& x, const Element& y) const
    {
        if constexpr (std::derived_from<Element, Item>)
            return Compare(x, y);
        else
            return Compare(*x, *y);
    }
};

/// A total order, in which NaN comes first.
int CompareFloats(float x, float y);
int CompareDistances(const IDistance& x, const IDistance& y);
/// Alphabetical: case only breaks ties.
int CompareObjectNames(const SceneObject& x, const SceneObject& y);
int CompareComponentNames(const Component& x, const Component& y);

using IDistanceComparer = Comparer<IDistance, CompareDistances>;
using SceneObjectNameComparer = Comparer<SceneObject, CompareObjectNames>;
using ComponentNameComparer = Comparer<Component, CompareComponentNames>;

}  // namespace Thalor::Framework
