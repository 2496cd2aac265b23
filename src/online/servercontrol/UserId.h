#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Thalor::ServerControl {

/// The characters that are swapped in a displayed user id, pair by pair and one pair after another.
struct UserIdResources {
    static constexpr std::string_view AssetName = "UserIdData";

    std::string Nums;
    std::string Letters;

    /// Loaded on first use and kept for the run; null while there is no such asset.
    static UserIdResources* Instance();
};

/// The form in which players see their user id. It hides the plain number, and support can read it back.
namespace UserId {

inline constexpr uint32_t DisplayOffset = 0x2C6F'91B7;

/// A text that is no 32-bit number comes back in upper case.
std::string Encode(std::string_view id);

}  // namespace UserId
}  // namespace Thalor::ServerControl
