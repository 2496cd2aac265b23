/*
 * Reads the language files in two stages. LoadLanguages goes through each file, checks its entries
 * and keeps only the settings, the fonts and the dictionaries' names. LoadDictionary later takes
 * one such name, opens the file again and builds the texts. ReadLanguage composes the names that
 * LoadDictionary splits, so the two must agree on their form.
 */
#include "framework/core/localization/TextFiles.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Font.h"
#include "engine/core/DataNode.h"
#include "engine/platform/Assets.h"
#include "engine/storage/Files.h"
#include "framework/core/text/Persian.h"

namespace Thalor::Framework::TextFiles {
namespace {

constexpr std::string_view Folder = "text";
constexpr std::string_view RightToLeftKey = "right_to_left";
constexpr std::string_view FontsKey = "fonts";
constexpr char TableMark = '#';

Language LanguageOf(const std::filesystem::path& file)
{
    // The stem is the name without its extension: "zh-Hans.toml" gives "zh-Hans", and so
    // Chinese_Simplified.
    const std::optional<Language> language = LanguageOfCode(file.stem().string());
    if (!language)
        throw DataError(fmt::format("{}: the file's name is not a language code", file.string()));
    return *language;
}

bool IsRightToLeft(const DataNode& root)
{
    return root.Has(RightToLeftKey) && root[RightToLeftKey].AsBool();
}

TextKey ReadText(const DataNode& entry, bool shape)
{
    // Checks for a table first, since an entry written as a plain string has no fields to ask for.
    const auto has = [&](std::string_view key) { return entry.IsTable() && entry.Has(key); };
    TextKey text{entry.Key(), (entry.IsTable() ? entry["text"] : entry).AsText()};
    if (has("comment"))
        text.Comment = entry["comment"].AsText();
    // An entry without "wrap" passes 0 to Shape. Without `shape` the text stays as written in the
    // file.
    if (shape)
        text.Value = Text::Persian::Shape(text.Value, has("wrap") ? entry["wrap"].AsInt() : 0);
    return text;
}

AudioClipSubtitle ReadSubtitles(const DataNode& entry)
{
    AudioClipSubtitle set{.Clip = AudioClip::Load(entry["clip"].AsText())};
    for (const DataNode& title : entry["titles"].Items())
        set.Titles.push_back({title["time"].AsFloat(), title["duration"].AsFloat(), title["key"].AsText()});
    return set;
}

std::unique_ptr<Dictionary> ReadDictionary(const DataNode& table, Language language, bool shape)
{
    std::vector<TextKey> keys;
    std::vector<AudioClipSubtitle> subtitles;
    for (const DataNode& entry : table.Items()) {
        // An array holds subtitle sets. Its own key is not kept, so several arrays in one table
        // add up to a single list.
        if (entry.IsArray())
            std::ranges::transform(entry.Items(), std::back_inserter(subtitles), ReadSubtitles);
        else
            keys.push_back(ReadText(entry, shape));
    }
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->Language = language;
    dictionary->SetKeys(std::move(keys));
    dictionary->SetSubtitles(std::move(subtitles));
    return dictionary;
}

Localization::LanguageData ReadLanguage(const std::filesystem::path& file)
{
    const DataNode root = DataNode::Load(file);
    const Language language = LanguageOf(file);
    Localization::LanguageData data{.Name = NameOf(language), .Language = language, .RightToLeft = IsRightToLeft(root)};
    // At the top level a table is a dictionary, and the only other keys accepted are the two
    // settings. A text placed outside a table ends in Fail instead of being silently lost.
    for (const DataNode& entry : root.Items()) {
        if (entry.IsTable()) {
            // Read only to check it, so that a bad entry stops the start and not a later change of language.
            ReadDictionary(entry, language, false);
            data.Dictionaries.push_back(
                fmt::format("{}/{}{}{}", Folder, file.filename().string(), TableMark, entry.Key()));
        } else if (entry.Key() == FontsKey) {
            for (const std::string& family : entry.AsTexts())
                data.Fonts.push_back(std::make_shared<Font>(family));
        } else if (entry.Key() != RightToLeftKey) {
            entry.Fail("a text belongs in a table");
        }
    }
    return data;
}

}  // namespace

std::vector<Localization::LanguageData> LoadLanguages()
{
    std::vector<Localization::LanguageData> languages;
    std::error_code noFolder;
    // With an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, and so no languages.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path(Folder), noFolder))
        if (entry.path().extension() == ".toml")
            languages.push_back(ReadLanguage(entry.path()));
    // Directory order is unspecified. Sorting gives the list a fixed order, on which the last
    // fallback of StartLanguage relies.
    std::ranges::sort(languages, {}, &Localization::LanguageData::Language);
    return languages;
}

std::unique_ptr<Dictionary> LoadDictionary(std::string_view name)
{
    const size_t mark = name.find(TableMark);
    // Without a mark this takes the whole name, and the next check returns null. The search stops
    // at the first mark, so a table's own name may contain another.
    const std::filesystem::path file = Assets::Path(name.substr(0, mark));
    if (mark == name.npos || !Files::Exists(file))
        return nullptr;
    const DataNode root = DataNode::Load(file);
    const std::string_view table = name.substr(mark + 1);
    return root.Has(table) ? ReadDictionary(root[table], LanguageOf(file), IsRightToLeft(root)) : nullptr;
}

}  // namespace Thalor::Framework::TextFiles
