#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

/// What enemies shoot and shed. Each template is defined on first use, and can be pooled.
namespace Thalor::Content::Enemies {

inline constexpr Color MagicTint = Color::Hex(0xC060FF);

Template& DryHit();
Template& BloodyHit();
/// For a body that is torn apart.
Template& BloodBurst();
Template& BloodPool();
Template& OrcCrash();

Template& Arrow();
Template& Fireball();
Template& FireballBurst();
Template& MagicBolt();
/// Gathers at the staff during a cast.
Template& MagicCharge();
Template& MagicFlash();

}  // namespace Thalor::Content::Enemies
