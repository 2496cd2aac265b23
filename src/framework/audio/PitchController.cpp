/*
 * Glides a shared pitch towards a target, which Change replaces for a limited time and Update
 * restores. A SetPitch during a change is therefore overwritten when the change ends.
 */
#include "framework/audio/PitchController.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Audio {

void PitchController::OnCreate()
{
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    DynamicBehaviour::OnCreate();
    s_Instance = this;
    m_PitchSmoothing.Reset(1);
    GetObject().KeepAcrossLoads();
}

void PitchController::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void PitchController::Change(float targetPitch, float length, bool realtime)
{
    // The target, since the pitch itself may still be gliding back from the change before.
    if (!m_PitchTimeTW.IsEnabled())
        m_PrePitch = TargetPitch();
    SetPitch(targetPitch);
    m_PitchTimeTW.Begin(length, realtime);
}

void PitchController::Update()
{
    if (Global::IsGamePaused)
        return;
    if (m_PitchTimeTW.IsEnabledAndOver()) {
        SetPitch(m_PrePitch);
        // Without this the old pitch would be set again every frame.
        m_PitchTimeTW.End();
    }
    m_PitchSmoothing.Update(PitchSmoothing);
    DynamicBehaviour::Update();
}

}  // namespace Thalor::Framework::Audio
