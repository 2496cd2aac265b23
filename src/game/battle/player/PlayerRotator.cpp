/*
 * Moves a target angle while Direction is not 0, and writes the smoothed angle to the pivot's yaw
 * alone.
 */
#include "game/battle/player/PlayerRotator.h"

#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Game {

void PlayerRotator::Update()
{
    const float sensitivity = Framework::Global::Instance()->GetSettings().MouseSensitivity;
    // At speed 250 and sensitivity 1, a frame of 0.02 s adds 5 degrees.
    Turn(Speed * float(Direction) * Time::Delta() * sensitivity);

    Vector3 angles = Pivot->EulerAngles();
    angles.y = m_Angle.Update(Smoothing);
    Pivot->SetEulerAngles(angles);
}

}  // namespace Thalor::Game
