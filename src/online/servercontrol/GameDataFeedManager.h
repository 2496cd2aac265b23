#pragma once

#include "framework/feeds/FeedManager.h"

namespace Thalor::ServerControl {

/// Downloads one feed of the game-data server whenever its timer runs out, and tries again a minute after a failure.
/// `Load`, as the feeds of this server have always named it, applies a feed's text.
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

    /// A failed download, or one whose text is empty or cannot be read, is tried again after 60 s of real time. One
    /// that arrived is not asked for again.
    FetchRules Rules() const override { return {.RetryDelay = 60}; }
    void DownloadSoon();

private:
    void OnFeedFetched(Parsed feed) final;
};

}  // namespace Thalor::ServerControl
