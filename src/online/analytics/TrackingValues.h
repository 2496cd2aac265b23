#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Calendar.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace Thalor::Piwik {

enum class Scopes : int32_t { Visit = 0, Page = 1, Event = 2 };
enum class ActionType : int32_t { Download = 0, Link = 1 };

/// An argument that the tracking API does not accept.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const char* parameter)
        : invalid_argument(message), ParamName(parameter)
    {}

    std::string_view ParamName;
};

/// A moment as the clocks of some time zone show it.
struct ZonedTime {
    CalendarTime Local;
    TimeSpan Offset;  ///< Local time less universal time.

    static ZonedTime Now() { return {Calendar::LocalNow(), Calendar::LocalOffset()}; }
};

/// The campaign and the referrer that a visit is credited to.
struct AttributionInfo {
    std::string CampaignName;
    std::string CampaignKeyword;
    std::optional<ZonedTime> ReferrerTimestamp;
    std::string ReferrerUrl;

    std::array<std::string, 4> ToArray() const;
};

struct CustomVar {
    std::string Name;
    std::string Value;

    std::string ToString() const;
};

namespace DateTimeUtils {

inline CalendarTime UnixEpoch()
{
    return CalendarTime::UnixEpoch();
}
/// Seconds, with a fraction only when there is one.
std::string ConvertToUnixTime(ZonedTime time);

}  // namespace DateTimeUtils

namespace CryptoExtensions {

/// 40 lower-case hexadecimal digits.
std::string ToSha1(ByteSpan valueToEncrypt);
inline std::string ToSha1(std::string_view valueToEncrypt)
{
    return ToSha1(AsBytes(valueToEncrypt));
}

}  // namespace CryptoExtensions
}  // namespace Thalor::Piwik
