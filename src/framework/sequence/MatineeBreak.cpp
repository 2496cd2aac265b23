/*
 * Turns a held key into a skip in two steps: WatchKey times the hold and calls BreakStart, and
 * once m_BreakDelay has run out, Update calls Break. While that delay runs the key is no longer
 * read.
 */
#include "framework/sequence/MatineeBreak.h"

#include "engine/input/Input.h"
#include "framework/core/scenes/CheckPoint.h"
#include "framework/gui/screens/FadeScreen.h"
#include "framework/sequence/Matinee.h"

namespace Thalor::Framework::Sequence {

void MatineeBreak::GetReferences()
{
    DynamicBehaviour::GetReferences();
    Matinee* matinee = GetObject().Get<Matinee>();
    if (!matinee)
        throw std::runtime_error("MatineeBreak needs a Matinee component");
    m_CheckPoint = GetObject().Get<CheckPoint>();
    if (!m_CheckPoint)
        throw std::runtime_error("MatineeBreak needs a CheckPoint component");
    // Set only once both components are found; while it is empty, Update does not watch the key.
    m_Matinee = matinee;
}

void MatineeBreak::Update()
{
    if (m_BreakDelay.IsEnabledAndOver()) {
        Break();
        m_BreakDelay.End();
        SetEnabled(false);
    } else if (!m_BreakDelay.IsEnabled() && m_Matinee && m_Matinee->IsPlaying() &&
               m_Matinee->PlaybackTime() > StartDelay) {
        WatchKey();
    }
}

void MatineeBreak::WatchKey()
{
    if (!Input::IsHeld(BreakKey)) {
        m_KeyHoldTW.End();
    } else if (!m_KeyHoldTW.IsEnabled()) {
        // Even a KeyHoldTime of 0 takes a further update, which finds the watch over.
        m_KeyHoldTW.Begin(KeyHoldTime);
    } else if (m_KeyHoldTW.IsOver()) {
        m_KeyHoldTW.End();
        BreakStart();
        m_BreakDelay.Begin(Delay);
    }
}

void MatineeBreak::BreakStart()
{
    constexpr float DarkBeforeTheJump = 0.2f;  // Seconds.
    if (PauseOnBreak)
        m_Matinee->Pause();
    if (const Ref<Fading> fader = Fader())
        fader->FadeToOne(Delay - DarkBeforeTheJump, false);
}

void MatineeBreak::Break()
{
    // Stopped first, so that no track writes over what the CheckPoint applies.
    m_Matinee->Stop(false);
    m_CheckPoint->Apply();
    if (const Ref<Fading> fader = Fader())
        fader->FadeToZero();
}

Ref<Fading> MatineeBreak::Fader() const
{
    return FadeScreen ? FadeScreen->GetFading() : nullptr;
}

}  // namespace Thalor::Framework::Sequence
