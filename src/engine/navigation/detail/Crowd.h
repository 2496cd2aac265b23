#pragma once

#include "engine/core/Facility.h"

#include <vector>

namespace Thalor::Engine {

class BakedMesh;
class CrowdMember;

/// The navigation facility: moves every enabled agent, and keeps them out of each other's way.
///
/// Of two that walk, the one with less far to go has right of way, so a throng always drains from its front. Those who
/// find their goal taken stand and wait instead of jostling for it.
class Crowd : public FacilityOf<Crowd> {
public:
    /// Null when no navigation mesh is in use.
    BakedMesh* Mesh() const { return m_Mesh; }
    /// Every agent loses its path.
    void SetMesh(BakedMesh* mesh);

    void Add(CrowdMember& member);
    void Remove(CrowdMember& member);

    void Animate() override;

private:
    /// Two members near enough to matter to each other.
    struct Encounter {
        CrowdMember* Leader;
        CrowdMember* Follower;
    };

    /// Holds what the search for encounters reads of each member, so that it can pass over most of the others
    /// without going to them.
    struct Entry {
        float Left;  ///< The least x that it covers.
        float Z;
        float Radius;
        size_t Order;
        CrowdMember* Member;
    };

    void FindEncounters();

    BakedMesh* m_Mesh = nullptr;
    std::vector<CrowdMember*> m_Members;
    std::vector<Entry> m_OnMesh;
    std::vector<Encounter> m_Encounters;
};

}  // namespace Thalor::Engine
