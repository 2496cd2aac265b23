#pragma once

#include <cstdint>
#include <string_view>

namespace Thalor::Advertisement {

/// What a link from a feed names.
enum class LinkType : int32_t {
    Default = 0,    ///< A web address.
    GlobalApp = 1,  ///< A package, in whichever market the device has.
    App = 2,        ///< A package, in one market.
    Developer = 3,  ///< Nothing: our developer page opens.
};

namespace Links {

/// In this build's market. An unknown type counts as Default.
void Open(LinkType type, std::string_view link);
/// Anything but an http or https address is refused with a warning.
void OpenWebAddress(std::string_view address);

}  // namespace Links
}  // namespace Thalor::Advertisement
