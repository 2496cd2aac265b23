/*
 * Chooses one service from the span, or none, without changing any of them. Choose first asks
 * whether the service named by OwnVideos leads, then either draws by weight or scans for the
 * highest priority, both among those that IsCandidate lets through. IsAnyLeft applies the same
 * tests without drawing.
 */
#include "ads/mediation/ServiceChoice.h"

#include "engine/core/Random.h"
#include "framework/core/Utility.h"

namespace Thalor::Advertisement {
namespace {

constexpr float LeastChance = 0.01f;

/// A tie is a toss, except that a service whose SDK is already running keeps its lead.
bool Overtakes(const InterstitialService& service, const InterstitialService& leader)
{
    if (service.Priority > leader.Priority)
        return true;
    // The scan tosses once per tie, so later services gain: of three equal ones, none initialized,
    // the last wins about half the time and the others a quarter each.
    return Math::Approximately(service.Priority, leader.Priority) && !leader.IsInitialized() && Random::Value() > 0.5f;
}

}  // namespace

InterstitialService* ServiceChoice::Choose() const
{
    if (InterstitialService* own = LeadingOwnVideos())
        return own;
    return m_UsePriorityAsChance ? DrawByChance() : Highest();
}

bool ServiceChoice::IsAnyLeft() const
{
    // The first test is needed because own videos skip the priority floor: at -1, with no other
    // service higher, they are still chosen.
    return LeadingOwnVideos() ||
           std::ranges::any_of(m_Services, [this](const auto& service) { return IsCandidate(*service); });
}

bool ServiceChoice::IsCandidate(const InterstitialService& service) const
{
    // A priority of 0.005 is left out of the draw but qualifies for the highest-priority scan; -1
    // qualifies for neither.
    return !service.Failed && (m_UsePriorityAsChance ? service.Priority > LeastChance : service.Priority >= 0);
}

InterstitialService* ServiceChoice::LeadingOwnVideos() const
{
    const auto own = std::ranges::find(m_Services, OwnVideos, &InterstitialService::Name);
    if (own == m_Services.end() || (*own)->Failed)
        return nullptr;
    // Strictly greater, so a tie at 5 leaves own videos leading.
    const auto outranks = [&](const auto& other) { return other->Priority > (*own)->Priority; };
    return std::ranges::any_of(m_Services, outranks) ? nullptr : own->get();
}

InterstitialService* ServiceChoice::DrawByChance() const
{
    std::vector<InterstitialService*> candidates;
    std::vector<float> weights;
    for (const auto& service : m_Services) {
        if (IsCandidate(*service)) {
            candidates.push_back(service.get());
            weights.push_back(service->Priority);
        }
    }
    // Both lists grow together, so the index drawn from the weights also names the candidate.
    return candidates.empty() ? nullptr : candidates[size_t(Framework::Utility::RandomByChance(weights))];
}

InterstitialService* ServiceChoice::Highest() const
{
    InterstitialService* leader = nullptr;
    for (const auto& service : m_Services)
        if (IsCandidate(*service) && (!leader || Overtakes(*service, *leader)))
            leader = service.get();
    return leader;
}

}  // namespace Thalor::Advertisement
