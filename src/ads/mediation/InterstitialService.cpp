/*
 * Turns each outcome that a derived service reports into the matching event, with the service
 * itself as first argument where the event has one, so that one listener can serve several
 * services.
 */
#include "ads/mediation/InterstitialService.h"

namespace Thalor::Advertisement {

void InterstitialService::OnLoadFailed(InterstitialError error, std::string_view message)
{
    LoadFailed.Raise(*this, error, message);
}

void InterstitialService::OnLoadSuccess()
{
    LoadSuccess.Raise(*this);
}

void InterstitialService::OnShowCompleted(bool rewarded)
{
    ShowCompleted.Raise(*this, rewarded);
}

void InterstitialService::OnShowUncompleted()
{
    ShowUncompleted.Raise(*this);
}

void InterstitialService::OnShowFailed(InterstitialError error, std::string_view message)
{
    ShowFailed.Raise(*this, error, message);
}

}  // namespace Thalor::Advertisement
