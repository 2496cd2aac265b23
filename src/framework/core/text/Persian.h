#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Thalor::Framework::Text {

class PersianCharacterMap;
class PersianTextConverter;

/// Prepares Persian for renderers that neither join letters nor draw right to left. Main thread only.
namespace Persian {

/// Shapes ordinary logical Persian, such as a translator writes or a server sends. Each line is ordered as the Unicode
/// bidirectional algorithm orders a right-to-left paragraph, so that Latin names, numbers and signs read as they were
/// written; "{0}" placeholders and tags stay whole, lines keep their order, and a text without a Persian letter comes
/// back unchanged. The result may hold direction marks, which are not drawn, where the layout needs them to break the
/// line where the written text would break. Never shape a text twice: those of `Localization` are shaped already.
///
/// Wrapping shaped text would put its last words first, so a `maxLineLength` above 0 breaks lines of more characters
/// than that at spaces before they are shaped.
std::string Shape(std::string_view logical, int maxLineLength = 0);

/// Converts Persian typed on a Latin keyboard: Latin letters read as the Persian letters on the same keys. The lines
/// of a multi-line text keep their order, each preceded by a line feed.
std::string Convert(std::string_view text);

/// The number in Arabic-script digits.
std::string Convert(std::int32_t number);
std::string Convert(std::uint32_t number);
std::string Convert(std::int64_t number);

/// The converter and the map behind `Convert`.
PersianTextConverter& GeConverterInstance();
PersianCharacterMap& GeCharacterMapInstance();

}  // namespace Persian
}  // namespace Thalor::Framework::Text
