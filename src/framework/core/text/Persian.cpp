/*
 * Offers two separate routes from text to drawable Persian. Shape runs logical text through a
 * long-lived shaper, while the Convert overloads all end in one shared converter, numbers reaching
 * it as decimal text. That converter and the map accessor are given the same map, built on first
 * use.
 */
#include "framework/core/text/Persian.h"

#include "framework/core/text/LogicalTextShaper.h"
#include "framework/core/text/PersianCharacterMap.h"
#include "framework/core/text/PersianTextConverter.h"

namespace Thalor::Framework::Text::Persian {
namespace {

constexpr int SharedCapacity = 100;

const std::shared_ptr<PersianCharacterMap>& SharedMap()
{
    static const auto map = std::make_shared<PersianCharacterMap>(true);
    return map;
}

/// The converter reverses the whole text, which brings lines given last to first back into their order.
std::string LastLineFirst(std::string_view text)
{
    std::string result;
    // Takes lines off the end: "A\nB\nC" gives "C\nB\nA\n", which reversed whole is "\nA\nB\nC",
    // so the last feed added here becomes the leading one.
    for (auto feed = text.rfind('\n'); feed != std::string_view::npos; feed = text.rfind('\n')) {
        result.append(text.substr(feed + 1)).push_back('\n');
        text = text.substr(0, feed);
    }
    result.append(text).push_back('\n');
    return result;
}

}  // namespace

std::string Shape(std::string_view logical, int maxLineLength)
{
    static LogicalTextShaper shaper;
    // The shaper outlives the call, so the limit is set each time, or an earlier one would carry
    // over.
    shaper.MaxLineLength = maxLineLength;
    return shaper.Convert(logical);
}

std::string Convert(std::string_view text)
{
    if (text.find('\n') == std::string_view::npos) {
        return GeConverterInstance().Convert(text);
    }
    return GeConverterInstance().Convert(LastLineFirst(text));
}

std::string Convert(std::int32_t number)
{
    return Convert(std::to_string(number));
}

std::string Convert(std::uint32_t number)
{
    return Convert(std::to_string(number));
}

std::string Convert(std::int64_t number)
{
    return Convert(std::to_string(number));
}

PersianTextConverter& GeConverterInstance()
{
    static PersianTextConverter converter(SharedMap(), SharedCapacity);
    return converter;
}

PersianCharacterMap& GeCharacterMapInstance()
{
    return *SharedMap();
}

}  // namespace Thalor::Framework::Text::Persian
