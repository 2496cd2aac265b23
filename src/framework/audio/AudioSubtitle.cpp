/*
 * Queues the lines of a clip with their due times and shows each one once game time reaches it.
 * Show fills the queue, Update drains it from the front, and Present looks up the text only at
 * that moment. The static instance belongs to the first object created.
 */
#include "framework/audio/AudioSubtitle.h"

#include "framework/audio/SubtitleRenderer.h"
#include "framework/core/Global.h"
#include "framework/core/collections/QuickSort.h"

namespace Thalor::Framework::Audio {

void AudioSubtitle::OnCreate()
{
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    DynamicBehaviour::OnCreate();
}

void AudioSubtitle::GetReferences()
{
    DynamicBehaviour::GetReferences();
    if (!SubRenderer)
        SubRenderer = GetObject().Get<SubtitleRenderer>();
}

void AudioSubtitle::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    // A duplicate that destroys itself must not clear the instance of the first.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void AudioSubtitle::Show(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip)
        return;
    m_Queue.clear();
    AudioClipSubtitle* lines = FindLines(*clip);
    if (!lines)
        return;
    // Update tests only the front entry, so the queue depends on this order. The list found is
    // itself sorted, not a copy.
    QuickSort(lines->Titles, SubtitleComparer::Instance());
    for (const Subtitle& line : lines->Titles)
        m_Queue.push_back({Time::Now() + line.Time, line});
}

void AudioSubtitle::Update()
{
    if (Global::IsGamePaused)
        return;
    // Several lines can fall due in one frame; they are shown in queue order.
    while (!m_Queue.empty() && m_Queue.front().Time <= Time::Now()) {
        const Subtitle line = std::move(m_Queue.front().Title);
        m_Queue.pop_front();
        Present(line);
    }
}

void AudioSubtitle::Present(const Subtitle& line) const
{
    const std::string text = FindText(line.TitleKey);
    // The line has already left the queue, so it is dropped and not tried again.
    if (text.empty() || !SubRenderer)
        return;
    if (line.OverrideStyle)
        SubRenderer->ShowTitle(text, line.Duration, line.FontColor, line.FontStyle, line.Alignment);
    else
        SubRenderer->ShowTitle(text, line.Duration);
}

AudioClipSubtitle* AudioSubtitle::FindLines(const AudioClip& clip) const
{
    for (const auto& dictionary : Dictionaries) {
        if (AudioClipSubtitle* lines = dictionary ? dictionary->GetSubtitle(&clip) : nullptr)
            return lines;
    }
    return nullptr;
}

std::string AudioSubtitle::FindText(std::string_view key) const
{
    // There is no fallback: a key that Translations lacks yields no text, even if Dictionaries has
    // it.
    for (const auto& dictionary : Translations.empty() ? Dictionaries : Translations) {
        if (std::string text = dictionary ? dictionary->GetValue(key) : std::string(); !text.empty())
            return text;
    }
    return {};
}

}  // namespace Thalor::Framework::Audio
