/*
 * Lets the base class handle each hit and death first, then passes them on to the HUD, the game's
 * events and the device's vibration.
 */
#include "game/battle/player/PlayerHealth.h"

#include "engine/platform/Device.h"
#include "game/battle/hud/HudDamage.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/enemies/effects/EnemyDamageTrigger.h"

namespace Thalor::Game {

using namespace Framework;

void PlayerHealth::GetReferences()
{
    Health::GetReferences();
    m_Player = GetObject().Get<Player>();
}

void PlayerHealth::Events_Hit(Object* sender, HitEventArgs& args)
{
    constexpr float VibrationSeconds = 0.2f;

    Health::Events_Hit(sender, args);
    // This comes before the check for the main player, so such a trigger is switched off by a hit
    // on whatever object carries this component.
    if (auto* trigger = dynamic_cast<EnemyDamageTrigger*>(sender); trigger && trigger->DisableOnFirstDamage)
        trigger->GetObject().SetActive(false);
    // Hits on anyone but the main player end here, without HUD, event or vibration.
    if (!m_Player || m_Player != ActorManager::MainPlayer())
        return;

    HudDamage::OnDamage(args.Point, args);
    GameEvents::RaisePlayerInjored(args);
    if (Global::Instance()->GetSettings().Vibration)
        Device::Vibrate(VibrationSeconds);
}

void PlayerHealth::Events_Die(Object* sender)
{
    Health::Events_Die(sender);
    GameEvents::RaisePlayerDead();
}

}  // namespace Thalor::Game
