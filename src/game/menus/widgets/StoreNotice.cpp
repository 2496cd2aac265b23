#include "game/menus/widgets/StoreNotice.h"

#include "engine/canvas/UiText.h"
#include "engine/core/Strings.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/InOutTransform.h"

namespace Thalor::Game {
namespace {

constexpr double SlideIn = 0.7;
constexpr double SlideOut = 1;
/// Seconds on screen: a file's name takes longer to read than two words.
constexpr double Stay = 2.5;
constexpr double StayForName = 7;

}  // namespace

void StoreNotice::Start()
{
    HideVerdicts();
    if (PrefsStore::Get().UnreadableKeptAs())
        Tell(Unreadable);
}

void StoreNotice::Update()
{
    if (Where)
        FollowSlideSpot(GetObject(), Where());
    const bool isFailing = PrefsStore::Get().IsFailing();
    if (std::exchange(m_WasFailing, isFailing) != isFailing)
        Tell(isFailing ? NotSaved : Saved);
    if (Unreadable->IsActiveInHierarchy())
        WriteUnreadable();
}

void StoreNotice::WriteUnreadable()
{
    const auto language = Framework::Localization::SelectedLanguage();
    if (m_UnreadableLanguage == language)
        return;
    m_UnreadableLanguage = language;
    const auto kept = PrefsStore::Get().UnreadableKeptAs();
    UnreadableText->Text = Strings::Format(Framework::Localization::GetText("StoreUnreadable"),
                                           kept ? kept->filename().string() : std::string());
}

void StoreNotice::Tell(Ref<SceneObject> verdict)
{
    // Of the store's states only the last counts: a failure mended before it was told needs no word.
    if (verdict != Unreadable && !m_Untold.empty() && m_Untold.back() != Unreadable) {
        m_Untold.pop_back();
        return;
    }
    m_Untold.push_back(verdict);
    if (!std::exchange(m_IsTelling, true))
        StartTask(TellAll());
}

Coroutine StoreNotice::TellAll()
{
    auto& slide = GetObject().Require<Framework::UI::InOutTransform>();
    while (!m_Untold.empty()) {
        while (CanTell && !CanTell())
            co_await WaitNextFrame();
        if (m_Untold.empty())
            break;
        const Ref<SceneObject> verdict = m_Untold.front();
        m_Untold.pop_front();
        // The verdict is in place before the notice moves, so that no empty plate slides in.
        HideVerdicts();
        verdict->SetActive(true);
        if (verdict == Unreadable)
            WriteUnreadable();
        slide.In();
        co_await WaitRealSeconds(SlideIn + (verdict == Unreadable ? StayForName : Stay));
        slide.Out();
        co_await WaitRealSeconds(SlideOut);
        HideVerdicts();
    }
    m_IsTelling = false;
}

void StoreNotice::HideVerdicts()
{
    for (const Ref<SceneObject>& verdict : {Saved, NotSaved, Unreadable})
        verdict->SetActive(false);
}

}  // namespace Thalor::Game
