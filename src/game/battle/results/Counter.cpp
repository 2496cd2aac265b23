/*
 * Counts whole seconds down, with a sound for each and a number for all but the last, and raises
 * Finish at zero. The component's enabled state is its running state: Show switches it on, and the
 * last tick switches it off.
 */
#include "game/battle/results/Counter.h"

#include "ads/mediation/InterstitialManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/Global.h"
#include "framework/ui/MenuManager.h"
#include "game/battle/hud/HeartPoundingText.h"
#include "game/core/Format.h"
#include "game/menus/SharedMenu.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

bool IsCovered()
{
    // Without a shared menu, only an advertisement on top can cover the count.
    const Ref<SharedMenu> shared = SharedMenu::Instance();
    const UI::MenuManager* menu = shared ? shared->ActiveMenu().Get() : nullptr;
    return (menu && (menu->TopDialog() || menu->TopPage())) || Advertisement::InterstitialManager::IsOnTop();
}

}  // namespace

void Counter::OnCreate()
{
    m_Audio = GetObject().Get<AudioSource>();
    SetTextVisible(false);
    SetEnabled(false);
}

void Counter::OnEnable()
{
    SetTextVisible(false);
}

void Counter::Show(int count)
{
    // A whole second has seemingly passed, so the first frame shows `count`.
    m_Counter = count + 1;
    // Show(3) sets the counter to 4, and the first uncovered frame ticks it to 3; Finish follows
    // about three seconds later.
    m_Timer = 1;
    m_TimeLeft = float(count);
    SetEnabled(true);
}

void Counter::Update()
{
    // Time spent covered is not counted at all.
    if (IsCovered())
        return;
    m_Timer += Time::Delta();
    m_TimeLeft = std::max(0.0f, m_TimeLeft - Time::Delta());
    // A frame of 2.5 s ticks at least twice; the check of IsEnabled ends the loop once the last
    // tick has switched the counter off.
    while (m_Timer >= 1 && IsEnabled()) {
        m_Timer -= 1;
        Tick();
    }
}

void Counter::Tick()
{
    const bool isLast = --m_Counter <= 0;
    Global::Instance()->PlayOneShot(m_Audio, isLast ? LastClip : Clip, SoundCategory::FX);
    SetTextVisible(!isLast);
    if (isLast) {
        // Switched off before Finish is raised, so a handler that calls Show again leaves it
        // running.
        SetEnabled(false);
        Finish.Raise();
    } else {
        Text->Show(Format::Convert(m_Counter));
    }
}

void Counter::SetTextVisible(bool visible)
{
    Text->GetObject().SetActive(visible);
}

}  // namespace Thalor::Game
