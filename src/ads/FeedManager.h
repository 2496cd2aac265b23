#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/IStreamable.h"

namespace Thalor::Advertisement {

/// What the managers of the house ads, our own videos and the news have in common: each finds this game's entries in a
/// feed that it fetches on a timer, keeps a copy in the ad folder, and runs one transfer at a time.
class FeedManager : public Component {
public:
    std::string MediaId;  ///< This game's id in the feed. Empty takes the app setting's.

    /// MediaId followed by the market's name; empty before the first frame.
    const std::string& MarketMediaId() const { return m_MarketMediaId; }

    /// Fetches the feed now.
    virtual void LoadServerData() = 0;
    /// Lifts StopDownload and, unless a transfer runs, fetches the feed in a second.
    void StartDownload();
    /// Holds back a fetch that falls due.
    void StopDownload() { m_IsStopped = true; }

    bool IsServerLoading() const { return m_IsServerLoading; }
    void BeginLoadServerData() { m_IsServerLoading = true; }
    void EndLoadServerData() { m_IsServerLoading = false; }
    /// Whether every file of the last transfer arrived.
    bool IsDownloadCompleted() const { return m_IsDownloadCompleted; }

protected:
    Framework::TimeWatch m_RetryTW;  ///< The only trigger of fetches.
    bool m_IsDownloadCompleted = false;

    void Start() override;

    /// Takes the text of the fetched feed, which is empty when none arrived.
    virtual void OnFeedFetched(std::string_view content) = 0;

    /// Logs an error when there is none.
    bool CheckMediaId() const;
    bool IsOwnId(std::string_view appId) const { return appId == MediaId || appId == m_MarketMediaId; }

    /// True when it did.
    bool FetchFeedIfDue();
    void RetryLater();
    /// Starts the fetch; without an address it warns instead.
    void FetchFeed(const std::string& url, std::string_view warning);
    /// Caches a picture as JPEG, unless the address is empty or the file is there.
    Coroutine FetchPicture(std::string url, std::string file);

    /// False for an empty text, and for a bad one, whose fault is logged.
    static bool TryParse(Framework::IO::IStreamable& data, std::string_view content);
    /// Null in the same cases.
    template <class Data>
    static std::shared_ptr<Data> Parse(std::string_view content)
    {
        auto data = std::make_shared<Data>();
        return TryParse(*data, content) ? data : nullptr;
    }

private:
    Coroutine TryLoadServer(std::string url);

    std::string m_MarketMediaId;
    bool m_IsServerLoading = false;
    bool m_IsStopped = false;
};

}  // namespace Thalor::Advertisement
