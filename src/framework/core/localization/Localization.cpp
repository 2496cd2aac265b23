/*
 * Keeps one instance with the offered languages, the selected one and its dictionaries, and
 * answers text, font and subtitle lookups from it. The first call of Instance loads the languages
 * and selects a starting one, so any lookup can trigger the load. A successful change of language
 * replaces the dictionaries, lets the ILocalized components follow, raises LanguageChanged and
 * finally saves the choice.
 */
#include "framework/core/localization/Localization.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/core/localization/TextFiles.h"

namespace Thalor::Framework {
namespace {

constexpr std::string_view SavedLanguageKey = "SAVEDLNG";

RunWide<std::unique_ptr<Localization>> s_Instance;

template <class Pointer>
const Pointer& ClampedOrNull(const std::vector<Pointer>& list, int index)
{
    // Static because a reference to it is returned. In a list of two, index 7 gives the last item
    // and -1 the first.
    static const Pointer none;
    return list.empty() ? none : list[std::clamp(index, 0, int(list.size()) - 1)];
}

void Refresh(ILocalized* component)
{
    Log::Guard([&] { component->FollowLanguage(); });
}

}  // namespace

Localization& Localization::Instance()
{
    if (!*s_Instance) {
        auto loaded = std::make_unique<Localization>();
        // When this throws, s_Instance is still empty, and the next call tries the load again.
        loaded->Languages = TextFiles::LoadLanguages();
        // Held before the selection, whose listeners come back here.
        s_Instance = std::move(loaded);
        // StartLanguage takes the front of the list as its last resort, so it must not run on an
        // empty one.
        if (!Instance().Languages.empty())
            SetSelectedLanguage(StartLanguage());
    }
    return **s_Instance;
}

Language Localization::SelectedLanguage()
{
    const auto& selected = Instance().m_Selected;
    return selected ? selected->Language : Language::English;
}

void Localization::SetSelectedLanguage(Language language)
{
    Localization& self = Instance();
    if (self.m_Selected && self.m_Selected->Language == language)
        return;
    // Cleared before the search, so a language that is not offered leaves no texts of the previous
    // one behind. Pointers from GetDictionary end here.
    self.m_Dictionaries.clear();
    self.m_Selected.reset();

    const auto found = std::ranges::find(self.Languages, language, &LanguageData::Language);
    if (found == self.Languages.end())
        return Log::Warning("Language '{}' not found", NameOf(language));
    self.m_Selected = *found;
    self.CreateDictionaries();
    OnLanguageChanged();
    // A listener may have changed the selection again, even to none. What is saved is therefore
    // the language selected now, not the argument.
    if (self.m_Selected)
        SetSavedLanguage(self.m_Selected->Language);
}

Language Localization::StartLanguage()
{
    const Language saved = SavedLanguage();
    const auto& languages = Instance().Languages;
    if (std::ranges::find(languages, saved, &LanguageData::Language) != languages.end())
        return saved;
    // Without this fallback a stored number from elsewhere would leave every text of the game blank.
    const bool offersDefault =
        std::ranges::find(languages, DefaultLanguage, &LanguageData::Language) != languages.end();
    // The list is sorted by number, so when the default is missing too, the lowest number wins:
    // with only French and German offered, French.
    const Language fallback = offersDefault ? DefaultLanguage : languages.front().Language;
    Log::Warning("The stored language {} is not one the game offers; {} is used", int(saved), NameOf(fallback));
    return fallback;
}

Language Localization::SavedLanguage()
{
    // The stored number is cast unchecked and may match no enumerator; StartLanguage compares it
    // with the offered languages before using it.
    return Language(Prefs::GetInt(SavedLanguageKey, int(DefaultLanguage)));
}

void Localization::SetSavedLanguage(Language language)
{
    Prefs::SetInt(SavedLanguageKey, int(language));
}

std::vector<Language> Localization::GetSupportedLanguages()
{
    std::vector<Language> supported;
    for (const LanguageData& entry : Instance().Languages)
        if (!ArrayUtil::Contains(supported, entry.Language))
            supported.push_back(entry.Language);
    return supported;
}

bool Localization::IsRightToLeft()
{
    const auto& selected = Instance().m_Selected;
    return selected && selected->RightToLeft;
}

std::string Localization::GetText(std::string_view key, int dictionaryIndex)
{
    const Dictionary* dictionary = GetDictionary(dictionaryIndex);
    return dictionary ? dictionary->GetValue(key) : "";
}

std::shared_ptr<Font> Localization::GetFont(int fontIndex)
{
    const auto& selected = Instance().m_Selected;
    return selected ? ClampedOrNull(selected->Fonts, fontIndex) : nullptr;
}

std::optional<AudioClipSubtitle> Localization::GetSubtitle(const std::shared_ptr<AudioClip>& clip, int dictionaryIndex)
{
    const Dictionary* dictionary = GetDictionary(dictionaryIndex);
    if (!dictionary)
        return AudioClipSubtitle{.Clip = clip};
    const AudioClipSubtitle* found = dictionary->GetSubtitle(clip.get());
    return found ? std::optional(*found) : std::nullopt;
}

Dictionary* Localization::GetDictionary(int dictionaryIndex)
{
    // Null has two sources: an empty list, or an entry for which LoadDictionary found no file or
    // table.
    return ClampedOrNull(Instance().m_Dictionaries, dictionaryIndex).get();
}

void Localization::UpdateAll(LocalizedKind kind)
{
    for (ILocalized* component : Scenes::FindAll<ILocalized>())
        if (component->Kind() == kind)
            Refresh(component);
}

void Localization::CreateDictionaries()
{
    // A null result is pushed as well, so that indexes keep matching the names in m_Selected.
    for (const std::string& name : m_Selected->Dictionaries)
        m_Dictionaries.push_back(TextFiles::LoadDictionary(name));
}

void Localization::OnLanguageChanged()
{
    std::vector<ILocalized*> components = Scenes::FindAll<ILocalized>();
    // Kinds sort by their enumerator's number, which puts layout groups before texts. Being
    // stable, the sort keeps components of one kind in the order they were found.
    std::ranges::stable_sort(components, {}, &ILocalized::Kind);
    std::ranges::for_each(components, Refresh);
    LanguageChanged.Raise();
}

}  // namespace Thalor::Framework
