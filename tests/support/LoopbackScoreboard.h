#pragma once

#include "online/scoreboard/Scoreboard.h"

namespace Thalor {

/// A score board that posts to `Url` + "post" and lists from `Url` + "list", such as a LoopbackServer's "/", with the
/// secret "c".
class LoopbackScoreboard : public Framework::Scoreboard {
public:
    std::string Url;

protected:
    std::string Security() const override { return "c"; }
    std::string PostUrl() const override { return Url + "post"; }
    std::string GetUrl() const override { return Url + "list"; }
};

}  // namespace Thalor
