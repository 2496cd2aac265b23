/*
 * Fills a character's four display codes and its joining flags. The constructors and the shorter
 * SetData overloads pass down to the six-argument one, which does the storing. It leaves
 * LeftToRight alone, so refilling a record keeps that flag's earlier value.
 */
#include "framework/core/text/PersianCharacter.h"

#include <algorithm>

namespace Thalor::Framework::Text {

PersianCharacter::PersianCharacter(char32_t initial, char32_t medial, char32_t final, char32_t isolated,
                                   bool canStickToPrevious, bool canStickToNext)
{
    SetData(initial, medial, final, isolated, canStickToPrevious, canStickToNext);
}

PersianCharacter::PersianCharacter(char32_t final, char32_t isolated, bool canStickToPrevious, bool canStickToNext)
{
    SetData(final, isolated, canStickToPrevious, canStickToNext);
}

PersianCharacter::PersianCharacter(char32_t isolated)
{
    SetData(isolated);
}

void PersianCharacter::SetData(char32_t initial, char32_t medial, char32_t final, char32_t isolated,
                               bool canStickToPrevious, bool canStickToNext)
{
    // The order must match PersianCharacterForm, whose values index this array: Final is 2, so the
    // final code goes third.
    m_Characters = {initial, medial, final, isolated};
    CanStickToPrevious = canStickToPrevious;
    CanStickToNext = canStickToNext;
}

void PersianCharacter::SetData(char32_t final, char32_t isolated, bool canStickToPrevious, bool canStickToNext)
{
    SetData(isolated, isolated, final, isolated, canStickToPrevious, canStickToNext);
}

void PersianCharacter::SetData(char32_t isolated)
{
    SetData(isolated, isolated, false, false);
}

bool PersianCharacter::Contains(char32_t code) const
{
    // A default-built record holds four zeros, so it contains code 0.
    return std::ranges::find(m_Characters, code) != m_Characters.end();
}

}  // namespace Thalor::Framework::Text
