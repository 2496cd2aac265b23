#pragma once

#include "ads/mediation/InterstitialService.h"

#include <span>

namespace Thalor::Advertisement {

/// The rules by which the mediation picks a service. Our own videos come first when nothing outranks them; after that
/// it is a draw weighted by priority, or simply the highest priority. A service that has failed is passed over.
class ServiceChoice {
public:
    static constexpr std::string_view OwnVideos = "custom";

    ServiceChoice(std::span<const std::unique_ptr<InterstitialService>> services, bool usePriorityAsChance)
        : m_Services(services), m_UsePriorityAsChance(usePriorityAsChance)
    {}

    /// Null when none is left.
    InterstitialService* Choose() const;
    bool IsAnyLeft() const;

private:
    bool IsCandidate(const InterstitialService& service) const;
    InterstitialService* LeadingOwnVideos() const;
    InterstitialService* DrawByChance() const;
    InterstitialService* Highest() const;

    std::span<const std::unique_ptr<InterstitialService>> m_Services;
    bool m_UsePriorityAsChance;
};

}  // namespace Thalor::Advertisement
