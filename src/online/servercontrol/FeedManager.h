#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::ServerControl {

/// Downloads one feed of the game-data server whenever its timer runs out, and tries again a minute after a failure.
class FeedManager : public Component {
public:
    std::string Url;

    /// Downloads after so many seconds of game time.
    void Retry(float delay) { m_RetryTW.Begin(delay); }
    void BeginLoadServerData() { m_IsServerLoading = true; }
    void EndLoadServerData() { m_IsServerLoading = false; }
    virtual void LoadServerData() = 0;
    /// Applies a feed's text. One that does not parse is logged and changes nothing.
    void Load(std::string_view content);

protected:
    /// `path` is the feed's place on the deployment's game-data server.
    explicit FeedManager(std::string_view path);

    void Update() override;

    /// Takes the text of a feed into use. Throws when it does not parse.
    virtual void Apply(std::string_view content) = 0;

    /// A feed that arrives is asked for again after `refreshDelay` real seconds, or never.
    Coroutine Download(std::optional<float> refreshDelay);
    void DownloadSoon();
    bool IsDownloading() const { return m_IsServerLoading; }

private:
    Framework::TimeWatch m_RetryTW;
    bool m_IsServerLoading = false;
};

}  // namespace Thalor::ServerControl
