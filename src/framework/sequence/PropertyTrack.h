#pragma once

#include "framework/sequence/Track.h"

namespace Thalor::Framework::Sequence {

/// Drives a member of type V that a component exposes by name. PropertyProxies.h makes a transform and a material
/// such components.
template <class V>
class PropertyTrack : public Track {
public:
    Ref<SceneObject> Object;  ///< Where an editor offers components from.
    Ref<Engine::Component> Component;
    std::string PropertyName;
    V DefaultValue{};  ///< What a rollback writes.

    const std::type_info& PropertyType() const { return typeid(V); }

    // Without a component these two do nothing. A name that it does not expose with this type is a warning each time.

    virtual void SetValue(const V& value)
    {
        if (Resolve())
            m_Member.Set(value);
    }
    virtual std::optional<V> GetValue()
    {
        return Resolve() ? std::optional(std::get<V>(m_Member.Get())) : std::nullopt;
    }
    /// Call it after changing PropertyName.
    void Invalidate() { m_MemberOwner = nullptr; }

    void Stop() override {}
    void Rollback() override { SetValue(DefaultValue); }

protected:
    PropertyTrack() = default;

private:
    bool Resolve();

    NamedProperty m_Member;
    Ref<Engine::Component> m_MemberOwner;  ///< m_Member points into this.
};

template <class V>
bool PropertyTrack<V>::Resolve()
{
    if (!Component)
        return false;
    if (m_MemberOwner == Component)
        return true;

    std::optional<NamedProperty> member = Component->FindProperty(PropertyName);
    if (!member || !std::holds_alternative<V>(member->Get())) {
        if (!IsEditorPreview)
            Log::Warning("Invalid property :{}", PropertyName);
        return false;
    }
    m_Member = std::move(*member);
    m_MemberOwner = Component;
    return true;
}

}  // namespace Thalor::Framework::Sequence
