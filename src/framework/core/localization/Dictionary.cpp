/*
 * Stores texts and subtitles in lists, with maps that lead from a key or a clip to a position in
 * its list. Replacing a list rebuilds its map, while changing a value or comment in place leaves
 * the positions valid.
 */
#include "framework/core/localization/Dictionary.h"

#include "framework/core/collections/Comparers.h"

namespace Thalor::Framework {

int SubtitleComparer::Compare(const Subtitle& x, const Subtitle& y) const
{
    return CompareFloats(x.Time, y.Time);
}

void Dictionary::SetKeys(std::vector<TextKey> keys)
{
    m_Keys = std::move(keys);
    ReloadKeys();
}

void Dictionary::SetSubtitles(std::vector<AudioClipSubtitle> subtitles)
{
    m_Subtitles = std::move(subtitles);
    ReloadSubtitles();
}

void Dictionary::ReloadKeys()
{
    // The list is already replaced when a repeated key throws, and the map then holds just the
    // keys before the repeat.
    m_TextMap.clear();
    for (size_t i = 0; i < m_Keys.size(); ++i)
        if (!m_TextMap.emplace(m_Keys[i].Key, i).second)
            throw std::invalid_argument(fmt::format("The dictionary repeats the key \"{}\"", m_Keys[i].Key));
}

void Dictionary::ReloadSubtitles()
{
    m_AudioMap.clear();
    // Entries without a clip are left out of the map, so several may exist, but GetSubtitle does
    // not find them.
    for (size_t i = 0; i < m_Subtitles.size(); ++i)
        if (m_Subtitles[i].Clip && !m_AudioMap.emplace(m_Subtitles[i].Clip.get(), i).second)
            throw std::invalid_argument("The dictionary has two sets of subtitles for one clip");
}

std::string Dictionary::GetValue(std::string_view key) const
{
    // An absent key reads the same as a key with an empty text.
    const auto index = IndexOf(key);
    return index ? m_Keys[*index].Value : "";
}

std::string Dictionary::GetComment(std::string_view key) const
{
    const auto index = IndexOf(key);
    return index ? m_Keys[*index].Comment : "";
}

void Dictionary::SetValue(std::string_view key, std::string value)
{
    // An unknown key is ignored, not added.
    if (const auto index = IndexOf(key))
        m_Keys[*index].Value = std::move(value);
}

void Dictionary::SetComment(std::string_view key, std::string comment)
{
    if (const auto index = IndexOf(key))
        m_Keys[*index].Comment = std::move(comment);
}

const AudioClipSubtitle* Dictionary::GetSubtitle(const AudioClip* clip) const
{
    // Clips are matched by address. The result points into m_Subtitles and holds until that list
    // is replaced.
    const auto found = m_AudioMap.find(clip);
    return found != m_AudioMap.end() ? &m_Subtitles[found->second] : nullptr;
}

AudioClipSubtitle* Dictionary::GetSubtitle(const AudioClip* clip)
{
    // The cast is sound because this overload runs only on a non-const dictionary.
    return const_cast<AudioClipSubtitle*>(std::as_const(*this).GetSubtitle(clip));
}

std::optional<size_t> Dictionary::IndexOf(std::string_view key) const
{
    const auto found = m_TextMap.find(key);
    return found != m_TextMap.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace Thalor::Framework
