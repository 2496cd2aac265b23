#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/localization/Dictionary.h"

namespace Thalor::Framework::Audio {

class SubtitleRenderer;

/// Hands the subtitles of a clip to a renderer, each at its time. A second one destroys its object.
class AudioSubtitle : public DynamicBehaviour {
public:
    /// Searched in order; null entries are skipped.
    using DictionaryList = std::vector<std::shared_ptr<Dictionary>>;

    DictionaryList Dictionaries;        ///< Where the lines of a clip come from, and as a rule their texts.
    DictionaryList Translations;        ///< When it has entries, the texts come from here instead.
    Ref<SubtitleRenderer> SubRenderer;  ///< The one on the same object when empty.

    static Ref<AudioSubtitle> Instance() { return s_Instance; }

    /// For a clip that starts now. Lines of an earlier one that still wait are dropped. Null is ignored.
    void Show(const std::shared_ptr<AudioClip>& clip);

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct SubTime {
        double Time;  ///< The game time at which it is due.
        Subtitle Title;
    };

    AudioClipSubtitle* FindLines(const AudioClip& clip) const;
    std::string FindText(std::string_view key) const;
    void Present(const Subtitle& line) const;

    static inline Ref<AudioSubtitle> s_Instance;
    std::deque<SubTime> m_Queue;
};

}  // namespace Thalor::Framework::Audio
