#pragma once

#include "framework/core/text/ITextConverter.h"
#include "framework/core/text/Shaping.h"

namespace Thalor::Framework::Text {

/// Keeps a left-to-right text field readable while Persian is typed into it. The field holds the last result and hands
/// back its whole text after each edit; the converter works out which characters are new and where they belong.
class PersianTextFieldConverter : public ITextConverter {
public:
    bool ConvertLigature = false;
    std::string LastConvertedText;  ///< Set it when the field starts editing a different text.

    PersianTextFieldConverter(std::shared_ptr<const IPersianCharacterMap> characterMap, int maxLength);

    std::string Convert(std::string_view source) override;

    /// The last result in reading order.
    std::string TextToSave() const;

    const IPersianCharacterMap& CharacterMap() const { return *m_CharacterMap; }
    int MaxLength() const { return static_cast<int>(m_SourceChars.size()); }

private:
    void RedirectDeletion(std::u32string_view& text, std::u32string_view& last) const;
    std::span<CharInfo> Place(std::span<const CharInfo> chars);

    std::shared_ptr<const IPersianCharacterMap> m_CharacterMap;
    std::vector<CharInfo> m_SourceChars;
    std::vector<CharInfo> m_RepositionedChars;
};

}  // namespace Thalor::Framework::Text
