#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Thalor::Framework::Text {

enum class PersianCharacterForm : std::uint8_t { Initial, Medial, Final, Isolated };

/// One character of the script: its four display codes and how it joins its logical neighbours.
class PersianCharacter {
public:
    bool CanStickToPrevious = false;
    bool CanStickToNext = false;
    bool LeftToRight = false;  ///< Belongs to left-to-right runs, as the digits do.

    PersianCharacter() = default;
    PersianCharacter(char32_t initial, char32_t medial, char32_t final, char32_t isolated, bool canStickToPrevious,
                     bool canStickToNext);
    PersianCharacter(char32_t final, char32_t isolated, bool canStickToPrevious, bool canStickToNext);
    explicit PersianCharacter(char32_t isolated);

    void SetData(char32_t initial, char32_t medial, char32_t final, char32_t isolated, bool canStickToPrevious,
                 bool canStickToNext);
    /// The initial and medial forms take the isolated code.
    void SetData(char32_t final, char32_t isolated, bool canStickToPrevious, bool canStickToNext);
    /// One code for all four forms, joining neither neighbour.
    void SetData(char32_t isolated);

    char32_t operator[](PersianCharacterForm form) const { return m_Characters[static_cast<std::size_t>(form)]; }
    char32_t& operator[](PersianCharacterForm form) { return m_Characters[static_cast<std::size_t>(form)]; }

    char32_t InitialForm() const { return (*this)[PersianCharacterForm::Initial]; }
    char32_t MedialForm() const { return (*this)[PersianCharacterForm::Medial]; }
    char32_t FinalForm() const { return (*this)[PersianCharacterForm::Final]; }
    char32_t IsolatedForm() const { return (*this)[PersianCharacterForm::Isolated]; }

    /// Whether `code` is any of the four forms.
    bool Contains(char32_t code) const;

private:
    std::array<char32_t, 4> m_Characters{};
};

class IPersianCharacterMap {
public:
    virtual ~IPersianCharacterMap() = default;

    /// Null for a code that is not part of the script. The record lives as long as the map.
    virtual const PersianCharacter* GetMappedCharacter(char32_t code) const = 0;
};

}  // namespace Thalor::Framework::Text
