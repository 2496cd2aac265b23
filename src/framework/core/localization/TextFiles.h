#pragma once

#include "framework/core/localization/Localization.h"

namespace Thalor::Framework::TextFiles {

// Each file assets/text/CODE.toml offers one language, and each of its tables is a dictionary:
//
//     right_to_left = true
//     fonts = ["NotoSansArabic"]   # Optional.
//
//     [Game]
//     Play = "..."
//     Hint = { text = "...", wrap = 40, comment = "..." }   # Lines are broken at 40 characters.
//     Subtitles = [{ clip = "sounds/intro.ogg", titles = [{ time = 0.5, duration = 2, key = "Hint" }] }]
//
// Texts are ordinary logical Unicode. Those of a right-to-left language are shaped as they are loaded.

/// In the order of their numbers. Every entry of every file is checked, and a bad one throws DataError.
std::vector<Localization::LanguageData> LoadLanguages();

/// `name` is a file and a table, such as "text/fa.toml#Game". Null when there is no such file or table.
std::unique_ptr<Dictionary> LoadDictionary(std::string_view name);

}  // namespace Thalor::Framework::TextFiles
