#include "engine/navigation/detail/Crowd.h"

#include "engine/navigation/detail/CrowdMember.h"

#include <algorithm>

namespace Thalor::Engine {
namespace {

using Activity = CrowdMember::Activity;

constexpr float NoticeGap = 1.5f;  ///< Members farther apart than this ignore each other.
constexpr float FloorHeight = 2;   ///< As do those farther above each other.
constexpr float JoinQueueGap = 0.15f;
constexpr float LeaveQueueGap = 0.6f;  ///< Wider than the gap for joining, or the back of a queue would flicker.
constexpr float FollowingTime = 0.3f;  ///< A follower takes at least this long to close a gap.
constexpr float StandingMobility = 0.25f;
constexpr float OverlapTolerance = 0.002f;
constexpr int SeparationPasses = 3;
constexpr float SweepMargin = 0.01f;

/// How one member stands to another.
struct Bearing {
    Bearing(const CrowdMember& from, const CrowdMember& to)
        : Offset(to.Position - from.Position), Distance(glm::length(Offset)),
          Clearance(from.Agent.Radius + to.Agent.Radius)
    {}

    float Gap() const { return Distance - Clearance; }
    Vector2 Direction() const { return Distance > 0 ? Offset / Distance : Vector2(1, 0); }

    Vector2 Offset;
    float Distance;
    float Clearance;
};

/// Whether the leader has taken the place that the follower is heading for, or is itself waiting for it.
bool HoldsUp(const CrowdMember& leader, const CrowdMember& follower)
{
    const bool isThere = leader.Remaining() < leader.Agent.StoppingDistance + leader.Agent.Radius;
    return leader.State != Activity::Standing && (isThere || leader.State == Activity::Queueing) &&
           glm::distance(follower.PathEnd(), leader.PathEnd()) < leader.Agent.Radius + follower.Agent.Radius;
}

void QueueBehind(CrowdMember& follower, const CrowdMember& leader)
{
    const float gap = follower.State == Activity::Queueing ? LeaveQueueGap : JoinQueueGap;
    if (Bearing(follower, leader).Gap() < gap && HoldsUp(leader, follower))
        follower.Wait();
}

/// Veers to the side on which there is less of the other to clear, the more the nearer it is.
void SteerRound(CrowdMember& walker, const CrowdMember& other)
{
    if (walker.State != Activity::Walking)
        return;
    const Bearing bearing(walker, other);
    const float speed = glm::length(walker.Wish);
    const Vector2 heading = Math::Normalized(walker.Wish);
    const Vector2 right(heading.y, -heading.x);
    const float ahead = glm::dot(bearing.Offset, heading);
    const float aside = glm::dot(bearing.Offset, right);
    const float closing = glm::dot(walker.Wish - other.Velocity, heading);
    const bool isOnGoal = glm::distance(other.Position, Flat(walker.PathEnd())) < bearing.Clearance;
    if (ahead <= 0 || closing <= 0 || std::abs(aside) >= bearing.Clearance || ahead > walker.Remaining() || isOnGoal)
        return;

    const float nearness = Math::Clamp01(1 - bearing.Gap() / NoticeGap);
    const float blocked = std::sqrt(1 - std::abs(aside) / bearing.Clearance);
    const float veer = 2 * nearness * blocked * Math::Clamp01(closing / speed);
    walker.Wish = Math::Normalized(heading + right * (aside > 0 ? -veer : veer)) * speed;
}

void GiveWay(CrowdMember& follower, const CrowdMember& leader)
{
    if (follower.State != Activity::Walking || (leader.State != Activity::Walking && !HoldsUp(leader, follower)))
        return;
    const Bearing bearing(follower, leader);
    const Vector2 toward = bearing.Direction();
    const float allowed = std::max(bearing.Gap() / FollowingTime + glm::dot(leader.Velocity, toward), 0.0f);
    follower.Wish -= toward * std::max(glm::dot(follower.Wish, toward) - allowed, 0.0f);
}

/// A small member gives way to a large one, and one that stands is harder to shift than one that walks.
float Mobility(const CrowdMember& member)
{
    const float bulk = std::max(member.Agent.Radius * member.Agent.Radius, 0.01f);
    return (member.State == Activity::Walking ? 1 : StandingMobility) / bulk;
}

void Separate(CrowdMember& a, CrowdMember& b)
{
    const Bearing bearing(a, b);
    if (bearing.Gap() > -OverlapTolerance)
        return;
    const Vector2 push = bearing.Direction() * -bearing.Gap();
    const float share = Mobility(a) / (Mobility(a) + Mobility(b));
    a.Position -= push * share;
    b.Position += push * (1 - share);
}

}  // namespace

void Crowd::SetMesh(BakedMesh* mesh)
{
    m_Mesh = mesh;
    for (CrowdMember* member : m_Members)
        member->Reset();
}

void Crowd::Add(CrowdMember& member)
{
    m_Members.push_back(&member);
}

void Crowd::Remove(CrowdMember& member)
{
    member.Reset();
    std::erase(m_Members, &member);
}

void Crowd::Animate()
{
    const float deltaTime = Time::Delta();
    if (!m_Mesh || deltaTime <= 0)
        return;

    m_OnMesh.clear();
    for (CrowdMember* member : m_Members) {
        if (!member->Locate(*m_Mesh))
            continue;
        member->ChooseCourse(deltaTime);
        const float radius = member->Agent.Radius;
        m_OnMesh.push_back({member->Position.x - radius, member->Position.y, radius, m_OnMesh.size(), member});
    }
    FindEncounters();

    for (const auto& [leader, follower] : m_Encounters) {
        QueueBehind(*follower, *leader);
        SteerRound(*follower, *leader);
        SteerRound(*leader, *follower);
    }
    for (const auto& [leader, follower] : m_Encounters)
        GiveWay(*follower, *leader);

    for (const Entry& entry : m_OnMesh)
        entry.Member->Stride(deltaTime);
    for (int pass = 0; pass < SeparationPasses; ++pass)
        for (const auto& [leader, follower] : m_Encounters)
            Separate(*leader, *follower);
    for (const Entry& entry : m_OnMesh)
        entry.Member->Commit(*m_Mesh, deltaTime);
}

void Crowd::FindEncounters()
{
    std::ranges::sort(m_OnMesh, {}, [](const Entry& entry) { return std::pair(entry.Left, entry.Order); });
    m_Encounters.clear();
    for (auto first = m_OnMesh.begin(); first != m_OnMesh.end(); ++first) {
        CrowdMember& a = *first->Member;
        const float reach = a.Position.x + a.Agent.Radius + NoticeGap;
        for (auto second = first + 1; second != m_OnMesh.end() && second->Left < reach; ++second) {
            // Those too far apart across the sweep can be told without reading them; the margin leaves every case
            // near the edge to the exact test.
            if (std::abs(second->Z - first->Z) > first->Radius + second->Radius + NoticeGap + SweepMargin)
                continue;
            CrowdMember& b = *second->Member;
            if (Bearing(a, b).Gap() > NoticeGap || std::abs(a.Height() - b.Height()) > FloorHeight)
                continue;
            const bool leads = std::pair(a.Remaining(), first->Order) < std::pair(b.Remaining(), second->Order);
            m_Encounters.push_back(leads ? Encounter{&a, &b} : Encounter{&b, &a});
        }
    }
}

}  // namespace Thalor::Engine
