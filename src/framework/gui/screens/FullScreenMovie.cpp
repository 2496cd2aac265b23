/*
 * Runs a showing on two watches: m_MovieTW times the picture, then m_EndTW the fade that follows.
 * Play starts the first, and Stop swaps it for the second. Update calls Stop when the time is up
 * and Finish when the fade is done; with neither watch running, it is idle.
 */
#include "framework/gui/screens/FullScreenMovie.h"

#include "engine/input/Input.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::GUI {

namespace {

constexpr float CoveredTime = 0.1f;

Image& AddStretched(Frame& frame, std::shared_ptr<Texture> texture)
{
    auto& image = frame.Controls().Add<Image>();
    image.Texture = std::move(texture);
    image.Scale = ScaleMode::StretchToFill;
    return image;
}

}  // namespace

void FullScreenMovie::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Fading = GetObject().Get<Fading>();
    if (m_Fading)
        m_Fading->SetAlpha(1);
}

void FullScreenMovie::OnCreate()
{
    DynamicBehaviour::OnCreate();
    AddStretched(m_Frame, Background);
    m_Picture->Scale = Scale;
    m_Frame.Controls().Add(m_Picture);
    AddStretched(m_Frame, FadeTexture).AlphaFading = m_Fading;
}

void FullScreenMovie::Play(std::shared_ptr<Texture> picture, float length)
{
    // Only a start from idle saves the old flag. A Play during a showing would save the true set
    // here, and Finish would leave the flag on.
    if (CutSceneEnable && IsIdle())
        m_WasCutScene = std::exchange(*Global::CutSceneEnable, true);
    m_Picture->Texture = std::move(picture);
    m_EndTW.End();
    m_MovieTW.Begin(length);
    if (m_Fading)
        m_Fading->FadeToZero(true);
    SetEnabled(true);
    OnBegin();
}

void FullScreenMovie::Stop()
{
    if (!IsPlaying())
        return;
    m_MovieTW.End();
    // A FadeOutTime of 1 gives 1.1 seconds; FastEscape gives 0, without CoveredTime, even when the
    // picture ran its full length.
    m_EndTW.Begin(FastEscape ? 0 : (m_Fading ? m_Fading->FadeOutTime : 0) + CoveredTime);
    if (m_Fading)
        m_Fading->FadeToOne(false);
}

void FullScreenMovie::Update()
{
    if (m_MovieTW.IsOver() || (m_MovieTW.ElapsedTime() > AllowEscapeAfter && Escape()))
        Stop();
    if (IsIdle())
        SetEnabled(false);
    else if (m_EndTW.IsEnabledAndOver())
        Finish();
    m_Frame.Update();
}

void FullScreenMovie::Finish()
{
    m_EndTW.End();
    m_Picture->Texture = nullptr;
    SetEnabled(false);
    if (CutSceneEnable)
        Global::CutSceneEnable = m_WasCutScene;
    if (SceneFading)
        SceneFading->FadeToZero(false);
    // Raised last, so that a handler can call Play again without the cleanup above undoing it.
    OnEnd();
}

bool FullScreenMovie::Escape() const
{
    return Input::WentDown(Key::Escape);
}

void FullScreenMovie::OnGui()
{
    if (IsIdle())
        return;
    Gui::SetDepth(GUIDepth);
    m_Frame.SetPosition(Utility::ScreenRect());
    m_Frame.OnGuiPass();
}

}  // namespace Thalor::Framework::GUI
