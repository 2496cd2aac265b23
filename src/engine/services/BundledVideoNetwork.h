#pragma once

#include "engine/services/VideoNetwork.h"

#include <filesystem>
#include <map>

namespace Thalor::Engine {

/// The desktop's video network. It contacts nobody: every ad is one clip that comes with the game, and is rewarded
/// only when it is watched to its end.
class BundledVideoNetwork final : public VideoNetwork {
public:
    explicit BundledVideoNetwork(std::filesystem::path clip) : m_Clip(std::move(clip)) {}

    void Start(const std::string& appKey, TextHandler started, TextHandler error) override;
    /// Nothing about the viewer is collected, so there is nothing to consent to.
    void SetConsent(bool) override {}
    void Request(const std::string& zoneId, AdHandler loaded, TextHandler error) override;
    void Show(const std::string& responseId, ShowHandlers handlers) override;

private:
    std::filesystem::path m_Clip;
    std::map<std::string, VideoAd> m_Loaded;  ///< By response id.
};

}  // namespace Thalor::Engine
