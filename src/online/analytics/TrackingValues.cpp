#include "online/analytics/TrackingValues.h"

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"

namespace Thalor::Piwik {

std::array<std::string, 4> AttributionInfo::ToArray() const
{
    const std::string timestamp = DateTimeUtils::ConvertToUnixTime(ReferrerTimestamp.value_or(ZonedTime()));
    return {CampaignName, CampaignKeyword, timestamp, ReferrerUrl};
}

std::string CustomVar::ToString() const
{
    return fmt::format("Name: {}, Value: {}", Name, Value);
}

std::string DateTimeUtils::ConvertToUnixTime(ZonedTime time)
{
    return Strings::ToString((time.Local - UnixEpoch() - time.Offset).TotalSeconds());
}

std::string CryptoExtensions::ToSha1(ByteSpan valueToEncrypt)
{
    return Crypto::ToHex(Crypto::Sha1(valueToEncrypt));
}

}  // namespace Thalor::Piwik
