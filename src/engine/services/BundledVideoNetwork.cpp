/*
 * Serves video ads from one local clip: Request files an ad under a response id, and Show looks
 * that id up and plays the clip. Handlers are called through AnswerLater, not from within the
 * request itself.
 */
#include "engine/services/BundledVideoNetwork.h"

#include "engine/movie/Movie.h"
#include "engine/services/Services.h"
#include "engine/storage/Files.h"

namespace Thalor::Engine {
namespace {

void Present(const std::filesystem::path& clip, const VideoAd& ad, const VideoNetwork::ShowHandlers& handlers)
{
    // The outcome is known only when the movie is over. A failed one reports Error alone; one that
    // is stopped early reports Opened and Closed without Rewarded.
    const MovieResult result = Movie::Play(clip, MovieControls::Minimal);
    if (result == MovieResult::Failed)
        return handlers.Error("The video cannot be played");

    // No game code runs during a movie, so nobody can tell that Opened waits until the clip has proved playable.
    handlers.Opened(ad);
    if (result == MovieResult::Finished)
        handlers.Rewarded(ad);
    handlers.Closed(ad);
}

}  // namespace

void BundledVideoNetwork::Start(const std::string&, TextHandler started, TextHandler)
{
    Services::Get().AnswerLater([started] { started("Bundled video"); });
}

void BundledVideoNetwork::Request(const std::string& zoneId, AdHandler loaded, TextHandler error)
{
    if (!Files::Exists(m_Clip))
        return Services::Get().AnswerLater([error] { error("The bundled video is missing"); });

    const VideoAd ad{"bundled-" + zoneId, zoneId};
    // Zone "a" gives the id "bundled-a" each time, so a repeated request keeps the equal entry
    // already there.
    m_Loaded.emplace(ad.ResponseId, ad);
    Services::Get().AnswerLater([loaded, ad] { loaded(ad); });
}

void BundledVideoNetwork::Show(const std::string& responseId, ShowHandlers handlers)
{
    // The clip's path and the ad are copied into the task, which then needs nothing from this
    // object.
    if (const auto loaded = m_Loaded.find(responseId); loaded != m_Loaded.end())
        Services::Get().AnswerLater([clip = m_Clip, ad = loaded->second, handlers] { Present(clip, ad, handlers); });
    else
        Services::Get().AnswerLater([handlers] { handlers.Error("No such video is loaded"); });
}

}  // namespace Thalor::Engine
