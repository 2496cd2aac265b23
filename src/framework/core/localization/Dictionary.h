#pragma once

#include "engine/canvas/TextAnchor.h"
#include "engine/core/Color.h"
#include "framework/core/localization/Language.h"

#include <map>
#include <memory>
#include <vector>

namespace Thalor::Engine {
class AudioClip;
class Font;
}  // namespace Thalor::Engine

namespace Thalor::Framework {

struct TextKey {
    std::string Key;
    std::string Value;  ///< Ready to be drawn.
    std::string Comment;
};

struct Subtitle {
    float Time = 0;      ///< Seconds into the clip.
    float Duration = 0;  ///< Seconds.
    std::string TitleKey;

    bool OverrideStyle = false;  ///< Whether the three below apply.
    Color FontColor = Color::White;
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    TextAlignment Alignment = TextAlignment::Center;
};

struct AudioClipSubtitle {
    std::shared_ptr<AudioClip> Clip;
    std::vector<Subtitle> Titles;
};

/// Orders by time, for QuickSort.
struct SubtitleComparer {
    static SubtitleComparer Instance() { return {}; }

    int Compare(const Subtitle& x, const Subtitle& y) const;
    int operator()(const Subtitle& x, const Subtitle& y) const { return Compare(x, y); }
};

/// Texts by key and subtitles by audio clip, in one language.
class Dictionary {
public:
    Framework::Language Language = Framework::Language::English;

    // A style for authoring tools; the game does not read it.
    std::shared_ptr<Engine::Font> Font;
    int FontSize = 10;
    Color FontColor = Color::White;
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    TextAlignment Alignment = TextAlignment::Center;
    int LayoutType = 0;

    const std::vector<TextKey>& Keys() const { return m_Keys; }
    const std::vector<AudioClipSubtitle>& Subtitles() const { return m_Subtitles; }
    /// Both throw std::invalid_argument at the first repeated key or clip.
    void SetKeys(std::vector<TextKey> keys);
    void SetSubtitles(std::vector<AudioClipSubtitle> subtitles);
    void ReloadKeys();
    void ReloadSubtitles();

    /// The empty text for a missing key.
    std::string GetValue(std::string_view key) const;
    std::string GetComment(std::string_view key) const;
    std::string operator[](std::string_view key) const { return GetValue(key); }
    /// A missing key is ignored.
    void SetValue(std::string_view key, std::string value);
    void SetComment(std::string_view key, std::string comment);

    /// Null for a clip without subtitles.
    const AudioClipSubtitle* GetSubtitle(const AudioClip* clip) const;
    AudioClipSubtitle* GetSubtitle(const AudioClip* clip);
    const AudioClipSubtitle* operator[](const AudioClip* clip) const { return GetSubtitle(clip); }

private:
    std::optional<size_t> IndexOf(std::string_view key) const;

    std::vector<TextKey> m_Keys;
    std::vector<AudioClipSubtitle> m_Subtitles;
    std::map<std::string, size_t, std::less<>> m_TextMap;
    std::map<const AudioClip*, size_t> m_AudioMap;
};

}  // namespace Thalor::Framework
