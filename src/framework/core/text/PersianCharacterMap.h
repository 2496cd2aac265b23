#pragma once

#include "framework/core/text/PersianCharacter.h"

#include <string_view>
#include <unordered_map>

namespace Thalor::Framework::Text {

/// The table of the right-to-left script. A letter's base code and its presentation forms all lead to one record.
class PersianCharacterMap : public IPersianCharacterMap {
public:
    PersianCharacter Alef, Beh, Peh, Teh, Theh, Jeem, Cheh, Hah, Khah, Dal, Thal, Reh, Zain, Jeh, Seen, Sheen, Sad, Dad,
        Tah, Zah, Ain, Ghain, Feh, Qaf, Kaf, Gaf, Lam, Meem, Noon, Waw, Heh, Yeh;
    PersianCharacter Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
    PersianCharacter Fathatan, Dammatan, Kasratan, Fatha, Damma, Kasra, Shadda;
    PersianCharacter RialSign, Comma, Semicolon;
    PersianCharacter AlefMadda, WawWithHamzaAbove, AlefWithHamzaAbove, AlefWithHamzaBelow, Hamza;
    PersianCharacter QuestionMark, Tatweel, LeftParenthesis, RightParenthesis, YehWithHamzaAbove;
    PersianCharacter HehWithYehAbove;  ///< The Persian heh of the ezafe, as in خانۀ.
    PersianCharacter ExclamationMark, Dot, DollarSign, PercentSign, Ampersand, Asterisk, PlusSign, HyphenMinus,
        FullStop, EqualSign, LessThanSign, GreaterThanSign, CommercialAt, CircumflexAccent, LowLine, NewLine, Tab;
    PersianCharacter LigatureLam, LigatureAllah;

    /// With `convertEnglishCharacters`, a Latin character reads as the Persian letter on the same keyboard key.
    explicit PersianCharacterMap(bool convertEnglishCharacters);
    PersianCharacterMap(const PersianCharacterMap&) = delete;
    PersianCharacterMap& operator=(const PersianCharacterMap&) = delete;

    const PersianCharacter* GetMappedCharacter(char32_t code) const override;
    bool ConvertEnglishCharacters() const { return m_ConvertEnglishCharacters; }

    /// Draws digits as U+0660 to U+0669, as a new map does.
    void UseFirstNumerics();
    /// Draws digits as U+06F0 to U+06F9.
    void UseSecondNumerics();

private:
    void UseNumerics(char32_t zero);
    void Register(const PersianCharacter& character, std::u32string_view keys);

    std::unordered_map<char32_t, const PersianCharacter*> m_Map;
    bool m_ConvertEnglishCharacters;
};

}  // namespace Thalor::Framework::Text
