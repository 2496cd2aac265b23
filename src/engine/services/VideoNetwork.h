#pragma once

#include <functional>
#include <string>

namespace Thalor::Engine {

/// A rewarded video that a network has loaded.
struct VideoAd {
    std::string ResponseId;
    std::string ZoneId;

    bool operator==(const VideoAd&) const = default;
};

/// A source of rewarded videos. Every answer comes on the main thread, in a later frame.
class VideoNetwork {
public:
    using AdHandler = std::function<void(const VideoAd&)>;
    using TextHandler = std::function<void(const std::string&)>;

    /// A show answers Opened, Rewarded, Closed; or Opened, Closed; or Error. Closed comes right after Rewarded.
    struct ShowHandlers {
        AdHandler Opened;
        AdHandler Rewarded;
        AdHandler Closed;
        TextHandler Error;
    };

    virtual ~VideoNetwork() = default;

    /// Once in a run, before the first request. `started` gets the network's name.
    virtual void Start(const std::string& appKey, TextHandler started, TextHandler error) = 0;
    virtual void SetConsent(bool given) = 0;
    /// Answers through exactly one of the two handlers.
    virtual void Request(const std::string& zoneId, AdHandler loaded, TextHandler error) = 0;
    virtual void Show(const std::string& responseId, ShowHandlers handlers) = 0;
};

}  // namespace Thalor::Engine
