#pragma once

#include "framework/core/text/Bidi.h"
#include "framework/core/text/PersianTextConverter.h"

namespace Thalor::Framework::Text {

/// The converter behind `Persian::Shape`. It joins the letters of each line as their neighbours call for, orders the
/// line as the Unicode bidirectional algorithm does for a right-to-left paragraph, and gives numbers Persian digits.
/// "{0}" placeholders stay whole and tags keep to the characters that they enclose.
class LogicalTextShaper : public ITextConverter {
public:
    int MaxLineLength = 0;  ///< In characters; 0 breaks no line.

    LogicalTextShaper();

    std::string Convert(std::string_view source) override;

private:
    /// One character of a line, or a placeholder, in the line's logical order.
    struct Unit {
        std::uint32_t Begin = 0;   ///< In the line.
        std::uint32_t Length = 1;  ///< More than 1 for a placeholder.
        std::uint32_t Tags = 0;    ///< The set of open tags, in `m_TagSets`.
        char32_t Shown = 0;        ///< What is drawn; 0 for nothing.
        bool IsPlaceholder = false;
    };

    /// How a unit joins its neighbours, and the form that it takes.
    struct Joining {
        const PersianCharacter* Record = nullptr;                   ///< From the Persian map, which has its forms.
        const Engine::Unicode::PresentationForms* Forms = nullptr;  ///< Else these, for a letter that has them.
        bool Transparent = false;
        bool JoinsPrevious = false;
        bool JoinsNext = false;
        PersianCharacterForm Form = PersianCharacterForm::Isolated;
    };

    void ShapeLine(std::u32string_view line, std::vector<std::u32string>& openTags, std::u32string& shaped);
    void ReadUnits(std::u32string_view line, std::vector<std::u32string>& openTags);
    Joining JoiningOf(const Unit& unit) const;
    void JoinLetters();
    std::size_t NeighbourOf(std::size_t i, std::ptrdiff_t step) const;
    void MakeLigatures();
    void ChooseShownCodes();
    void FindEmojiSequences();
    /// Whether the unit at this place of the drawing order is an emoji sequence's, after its first.
    bool ContinuesSequence(std::uint32_t drawing) const;
    void KeepEmojiSequencesInOrder();
    void AddDirectionMarks();
    void Emit(std::u32string_view line, std::u32string& shaped);

    PersianTextConverter m_Converter;
    std::vector<Unit> m_Units;
    std::vector<char32_t> m_Codes;
    std::vector<Bidi::BidiClass> m_Classes;
    std::vector<std::uint8_t> m_Levels;
    std::vector<std::uint32_t> m_Order;
    /// For each unit, the first unit of the emoji sequence that it belongs to, else its own index; empty for a line
    /// without emoji sequences.
    std::vector<std::uint32_t> m_SequenceStarts;
    std::vector<Joining> m_Joins;
    std::vector<std::uint32_t> m_Drawing;  ///< Units, and direction marks, in drawing order.
    std::vector<char32_t> m_MarkedDrawn;
    std::vector<std::uint8_t> m_MarkedLevels;
    std::vector<std::uint32_t> m_MarkedDrawing;
    std::vector<std::vector<std::u32string>> m_TagSets;
    std::vector<char32_t> m_Drawn;
    std::vector<std::uint8_t> m_DrawnLevels;
    std::vector<std::uint8_t> m_ReadLevels;
    Bidi::Workspace m_Workspace;
};

}  // namespace Thalor::Framework::Text
