#pragma once

#include "framework/core/text/PersianTextConverter.h"

namespace Thalor::Framework::Text {

/// The converter behind `Persian::Shape`. It cuts each line into Persian words, left-to-right phrases, tags and single
/// marks, converts the words and the numbers, and lays the pieces out from right to left.
class LogicalTextShaper : public ITextConverter {
public:
    int MaxLineLength = 0;  ///< In characters; 0 breaks no line.

    LogicalTextShaper();

    std::string Convert(std::string_view source) override;

private:
    std::u32string ShapeLine(std::u32string_view line, std::vector<std::u32string>& openTags);
    std::u32string ShapePhrase(std::u32string_view phrase);

    PersianTextConverter m_Converter;
};

}  // namespace Thalor::Framework::Text
