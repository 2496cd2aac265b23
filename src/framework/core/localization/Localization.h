#pragma once

#include "engine/core/Event.h"
#include "framework/core/localization/Dictionary.h"
#include "framework/core/localization/ILocalized.h"

namespace Thalor::Framework {

/// The offered languages and the texts of the selected one. The first use reads the files of assets/text (see
/// TextFiles.h), throwing DataError for a bad one, and selects the saved language.
class Localization {
public:
    using Language = Framework::Language;

    struct LanguageData {
        std::string Name;
        Framework::Language Language = Framework::Language::English;
        std::vector<std::string> Dictionaries;  ///< Their asset names, by dictionary index.
        std::vector<std::shared_ptr<Font>> Fonts;
        bool RightToLeft = false;
    };

    /// Raised after every ILocalized component has followed the change.
    static inline StaticEvent<> LanguageChanged;

    /// What a first run speaks, and what a start falls back to when the stored language is not offered.
    static constexpr Language DefaultLanguage = Language::Persian;

    std::vector<LanguageData> Languages;

    static Localization& Instance();

    /// English while none is selected.
    static Language SelectedLanguage();
    /// Loads the language, announces it and saves it. One that is not offered is a warning, and leaves none selected.
    static void SetSelectedLanguage(Language language);
    /// Persian on a first run.
    static Language SavedLanguage();
    static void SetSavedLanguage(Language language);
    static std::vector<Language> GetSupportedLanguages();
    static bool IsRightToLeft();

    // Indexes are clamped to what the selected language has.

    /// Ready to be drawn, or to have its placeholders filled by Strings::Format. Empty for a missing key.
    static std::string GetText(std::string_view key, int dictionaryIndex = 0);
    /// Null when the language names no fonts.
    static std::shared_ptr<Font> GetFont(int fontIndex = 0);
    /// None when the dictionary lacks the clip; a set without titles when there is no dictionary.
    static std::optional<AudioClipSubtitle> GetSubtitle(const std::shared_ptr<AudioClip>& clip,
                                                        int dictionaryIndex = 0);
    /// May be null. Valid until the language changes.
    static Dictionary* GetDictionary(int dictionaryIndex = 0);

    /// Makes the components of one kind follow the selected language.
    static void UpdateAll(LocalizedKind kind);

private:
    /// The saved language when it is offered; otherwise the default, with a warning.
    static Language StartLanguage();
    void CreateDictionaries();
    static void OnLanguageChanged();

    std::optional<LanguageData> m_Selected;
    std::vector<std::unique_ptr<Dictionary>> m_Dictionaries;
};

}  // namespace Thalor::Framework
