#pragma once

#include "framework/feeds/FeedManager.h"

namespace Thalor::ServerControl {

/// Downloads one feed of the game-data server whenever its timer runs out, and tries again a minute after a failure.
class GameDataFeedManager : public Framework::FeedManager {
public:
    std::string Url;

    /// Downloads after so many seconds of game time.
    void Retry(float delay) { m_RetryTW.Begin(delay); }
    /// Applies a feed's text. One that does not parse is logged and changes nothing.
    void Load(std::string_view content);

protected:
    /// `path` is the feed's place on the deployment's game-data server.
    explicit GameDataFeedManager(std::string_view path);

    void Update() override { FetchIfDue(); }

    /// Takes a feed into use. The Parser throws when a feed does not parse.
    virtual void Apply(Parsed feed) = 0;

    /// A feed that arrives is asked for again after `refreshDelay` real seconds, or never.
    Coroutine Download(std::optional<float> refreshDelay);
    void DownloadSoon();

private:
    void OnFeedFetched(Parsed feed) final;
};

}  // namespace Thalor::ServerControl
