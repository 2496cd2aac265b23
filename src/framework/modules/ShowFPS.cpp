/*
 * Counts the frames of a period and divides them by the real time that passed. Start opens the
 * first period; then either the coroutine or the polled timer closes it through EndPeriod, which
 * opens the next at once.
 */
#include "framework/modules/ShowFPS.h"

#include "engine/canvas/UiText.h"
#include "engine/core/Strings.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr int BearableRate = 10;
constexpr int GoodRate = 30;
constexpr Color Amber = Color::Hex(0xFFEB04);

}  // namespace

void ShowFPS::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_UIText = GetObject().Get<UiText>();
}

void ShowFPS::Start()
{
    BeginPeriod();
    // UseTask is read only here, so changing it later has no effect.
    if (UseTask)
        StartTask(MeasureForEver());
    else
        m_UpdateTW.Begin(Frequency);
}

void ShowFPS::Update()
{
    if (!m_UpdateTW.IsEnabledAndOver())
        return;
    m_UpdateTW.Begin(Frequency);
    EndPeriod();
}

Coroutine ShowFPS::MeasureForEver()
{
    while (true) {
        co_await WaitSeconds(Frequency);
        EndPeriod();
    }
}

void ShowFPS::BeginPeriod()
{
    m_LastFrameCount = Time::FrameCount();
    m_LastTime = Time::RealNow();
}

void ShowFPS::EndPeriod()
{
    // The wait runs on game time but the rate on real time, so slow motion lengthens a period
    // without falsifying its rate: 30 frames in 0.5 s give 60.
    m_FPS = Math::RoundToInt(float(Time::FrameCount() - m_LastFrameCount) / float(Time::RealNow() - m_LastTime));
    BeginPeriod();
    if (!m_UIText)
        return;

    m_UIText->Text = Strings::Format(Format, m_FPS);
    // Up to 9 is red, 10 to 29 amber, and 30 or more green.
    if (MaterialColor)
        m_UIText->Color = m_FPS < BearableRate ? Color::Red : (m_FPS < GoodRate ? Amber : Color::Green);
}

}  // namespace Thalor::Framework::Modules
