#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/HeldFlag.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/io/IStreamable.h"

#include <any>

namespace Thalor::ServerControl {

/// Downloads one feed of the game-data server whenever its timer runs out, and tries again a minute after a failure.
class FeedManager : public Component {
public:
    std::string Url;

    /// Downloads after so many seconds of game time.
    void Retry(float delay) { m_RetryTW.Begin(delay); }
    /// IsDownloading holds until the hold is released or goes, with its task too.
    HeldFlag::Hold BeginLoadServerData() { return m_ServerLoading.Raise(); }
    virtual void LoadServerData() = 0;
    /// Applies a feed's text. One that does not parse is logged and changes nothing.
    void Load(std::string_view content);
    /// The same for a fetched reply, as a download does: parsed off the main thread, applied in a later frame.
    /// Ignored while a download runs.
    void TakeReply(std::string content);
    bool IsDownloading() const { return m_ServerLoading.IsRaised(); }

protected:
    /// `path` is the feed's place on the deployment's game-data server.
    explicit FeedManager(std::string_view path);

    void Update() override;

    /// A feed's records, and their text as it is kept.
    struct Parsed {
        std::shared_ptr<Framework::IO::IStreamable> Records;
        std::string Kept;
        std::any Made;  ///< What else the manager made of the records off the main thread, such as an index.
    };
    /// Parses a feed's text, and writes the text to keep, off the main thread: a static function that touches nothing
    /// but the text. Throws when it does not parse.
    using FeedParser = Parsed (*)(std::string_view content);
    virtual FeedParser Parser() const = 0;
    /// Takes a feed into use.
    virtual void Apply(Parsed feed) = 0;

    /// A feed that arrives is asked for again after `refreshDelay` real seconds, or never.
    Coroutine Download(std::optional<float> refreshDelay);
    void DownloadSoon();

private:
    Coroutine Receive(std::string content);

    Framework::TimeWatch m_RetryTW;
    HeldFlag m_ServerLoading;
};

}  // namespace Thalor::ServerControl
