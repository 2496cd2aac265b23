/*
 * Sequence events that push or spin a rigid body once per firing by handing their settings to it.
 * Each checks the references it requires and logs a warning instead of acting when one is empty.
 */
#include "framework/sequence/keys/PhysicsKeys.h"

namespace Thalor::Framework::Sequence {

void AddExplosionForce::FireEvent()
{
    if (!Body)
        return Log::Warning("You must specify a valid rigid body for AddExplosionForce event");
    if (!Position)
        return Log::Warning("You must specify a valid Position for AddExplosionForce event");
    Body->AddExplosionForce(Strength, Position->Position(), Radius, UpwardsModifier, ForceMode);
}

void AddForce::FireEvent()
{
    if (!Body)
        return Log::Warning("You must specify a valid rigid body for AddForce event");
    // Relative is tested first, so a Position set beside it has no effect. Unlike in
    // AddExplosionForce, an empty Position is valid here.
    if (Relative)
        Body->AddRelativeForce(Force, ForceMode);
    else if (Position)
        Body->AddForceAtPosition(Force, Position->Position(), ForceMode);
    else
        Body->AddForce(Force, ForceMode);
}

void AddTorque::FireEvent()
{
    if (!Body)
        return Log::Warning("You must specify a valid rigid body for AddTorque event");
    if (Relative)
        Body->AddRelativeTorque(Torque, ForceMode);
    else
        Body->AddTorque(Torque, ForceMode);
}

}  // namespace Thalor::Framework::Sequence
