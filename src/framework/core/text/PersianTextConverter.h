#pragma once

#include "framework/core/text/ITextConverter.h"
#include "framework/core/text/Shaping.h"

namespace Thalor::Framework::Text {

/// Turns logical text into joined presentation forms in left-to-right drawing order. Runs of digits and of characters
/// that the map does not know keep their own order.
class PersianTextConverter : public ITextConverter {
public:
    bool ConvertLigature = true;

    /// `maxLength` only sizes the working buffer; longer texts grow it.
    PersianTextConverter(std::shared_ptr<const IPersianCharacterMap> characterMap, int maxLength);

    std::string Convert(std::string_view source) override;
    std::u32string Convert(std::u32string_view source);

    /// Later ligatures run after earlier ones. Throws on an empty `source`.
    void AddLigature(std::u32string source, std::u32string replace);

    const IPersianCharacterMap& CharacterMap() const { return *m_CharacterMap; }
    int MaxLength() const { return static_cast<int>(m_SourceChars.size()); }
    /// The direction in which results are to be drawn.
    static constexpr bool RightToLeft() { return false; }

private:
    std::shared_ptr<const IPersianCharacterMap> m_CharacterMap;
    std::vector<CharInfo> m_SourceChars;
    std::vector<Ligature> m_Ligatures = Shaping::DefaultLigatures();
};

}  // namespace Thalor::Framework::Text
