#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Thalor::Framework {

/// The numbers are stored.
enum class Language : int32_t {
    English = 0,
    Persian = 1,
    French = 2,
    German = 3,
    Japanese = 4,
    Greek = 5,
    Russian = 6,
    Italian = 7,
    Polish = 8,
    Korean = 9,
    Chinese_Simplified = 10,
    Chinese_Traditional = 11,
    Arabic = 12,
    Hindi = 13,
};

/// The enumerator's name; the number for one that has none.
std::string NameOf(Language language);
/// From a code such as "en" or "fa".
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace Thalor::Framework
