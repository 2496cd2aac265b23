/*
 * Adapts the running CustomInterstitialManager to the mediation's load and show calls. Load
 * answers at once when the next video is ready, and otherwise queues its files and waits for them.
 * Later answers come back through Bind, which drops them if the service is gone by then.
 */
#include "ads/custom/CustomInterstitialService.h"

#include "ads/custom/CustomInterstitialManager.h"

namespace Thalor::Advertisement {
namespace {

constexpr float MaxDownloadWait = 7;  ///< Seconds of game time: just within the mediation's own time-out.

using Manager = CustomInterstitialManager;

/// For answers that may outlive the service.
Manager::Result Bind(CustomInterstitialService& service, void (CustomInterstitialService::*handler)(bool))
{
    return [self = Ref(service), handler](bool success) {
        if (self)
            (self.Get()->*handler)(success);
    };
}

}  // namespace

void CustomInterstitialService::Initialize()
{
    InterstitialService::Initialize();
    if (!Manager::Instance())
        throw std::logic_error("Can not find any instance of CustomInterstitialManager");
}

bool CustomInterstitialService::IsVideoAvailable()
{
    return Manager::Instance() && Manager::Instance()->IsVideoReadyToShow();
}

void CustomInterstitialService::Load()
{
    if (IsVideoAvailable())
        return OnLoadSuccess();
    // The wait already running will answer for this call too.
    if (m_IsLoading)
        return;
    // With no next video there is nothing to wait for, so this fails at once instead of after 7
    // seconds.
    if (!Manager::Instance() || !Manager::Instance()->LoadVideo())
        return OnLoadFailed(InterstitialError::NoAdAvailable, "no video available to load");

    // Set before the wait begins: an answer given within that call would otherwise be overwritten,
    // and later loads ignored.
    m_IsLoading = true;
    Manager::Instance()->WaitForLoadVideo(MaxDownloadWait, Bind(*this, &CustomInterstitialService::LoadResult));
}

void CustomInterstitialService::LoadResult(bool success)
{
    // Cleared before answering, so that a handler may call Load again at once.
    m_IsLoading = false;
    if (success)
        OnLoadSuccess();
    else
        OnLoadFailed(InterstitialError::DownloadInProgress, "downloading process is taking long time");
}

void CustomInterstitialService::Show()
{
    if (IsVideoAvailable())
        Manager::Instance()->ShowVideo(Bind(*this, &CustomInterstitialService::ShowResult));
    else
        OnShowFailed(InterstitialError::NoAdAvailable, "there is no valid downloaded video to show");
}

void CustomInterstitialService::ShowResult(bool success)
{
    if (success)
        OnShowCompleted(true);
    else
        OnShowUncompleted();
}

}  // namespace Thalor::Advertisement
