/*
 * Translates between languages, their names and their codes through one table, in which a row's
 * position is the enumerator's number.
 */
#include "framework/core/localization/Language.h"

namespace Thalor::Framework {
namespace {

struct Naming {
    std::string_view Name;
    std::string_view Code;
};

// Rows must stay in the order of the enum's numbers: Persian is 1 and reads row 1. A misplaced row
// would pair languages with wrong names and codes without any error.
constexpr Naming Namings[] = {
    {"English", "en"},
    {"Persian", "fa"},
    {"French", "fr"},
    {"German", "de"},
    {"Japanese", "ja"},
    {"Greek", "el"},
    {"Russian", "ru"},
    {"Italian", "it"},
    {"Polish", "pl"},
    {"Korean", "ko"},
    {"Chinese_Simplified", "zh-Hans"},
    {"Chinese_Traditional", "zh-Hant"},
    {"Arabic", "ar"},
    {"Hindi", "hi"},
};

}  // namespace

std::string NameOf(Language language)
{
    const int number = int(language);
    return number >= 0 && number < std::ssize(Namings) ? std::string(Namings[number].Name) : std::to_string(number);
}

std::optional<Language> LanguageOfCode(std::string_view code)
{
    // The match is exact, case included: "FA" finds nothing.
    const Naming* found = std::ranges::find(Namings, code, &Naming::Code);
    if (found == std::end(Namings))
        return std::nullopt;
    return Language(found - Namings);
}

}  // namespace Thalor::Framework
