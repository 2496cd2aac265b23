/*
 * Marks a collider for the index when its transform moves, and answers which pairs may meet and
 * whose handlers listen.
 */
#include "engine/physics/detail/ColliderProxy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderIndex.h"

namespace Thalor::Engine {

void ColliderProxy::OnMoved()
{
    Index.MarkStale(*this);
}

bool ColliderProxy::IsDynamic() const
{
    return Body && Body->IsDynamic();
}

bool ColliderProxy::IsLimbOf(const ColliderProxy& other) const
{
    return Body && Body->m_IsJointed && Holder.IsWithin(other.Holder);
}

bool ColliderProxy::MayTouch(const ColliderProxy& other) const
{
    // Two colliders without a body both hold null, so comparing the bodies alone would wrongly
    // treat them as parts of one body.
    return Index.LayersCollide(Holder.Layer(), other.Holder.Layer()) && &Holder != &other.Holder &&
           (!Body || Body != other.Body) && !IsLimbOf(other) && !other.IsLimbOf(*this) && !Owner.Ignores(other.Owner);
}

bool ColliderProxy::IsHeard(Step step) const
{
    return Holder.Handles(step) || (Body && Body->GetObject().Handles(step));
}

}  // namespace Thalor::Engine
