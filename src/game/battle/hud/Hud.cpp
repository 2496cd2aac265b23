/*
 * Shows and hides the battle panel on game events, mirrors the controls for the player's hand, and
 * gives other HUD code its shared lookups. The lookups return null when there is nothing to
 * return, so callers must test the result.
 */
#include "game/battle/hud/Hud.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "framework/ui/RtlTransform.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {

void Hud::OnCreate()
{
    DynamicBehaviour::OnCreate();
    s_Instance = this;
    GameEvents::PlayerDead.Add(this, [this] { Panel->SetActive(false); });
    GameEvents::PlayerAlived.Add(this, [this] { Panel->SetActive(true); });
    GameEvents::GameEnded.Add(this, [this] { Panel->SetActive(false); });
}

void HudDirectionController::Start()
{
    // Inactive ones are included, so controls that appear later are already on the right side.
    for (auto* transform : GetObject().GetAllInChildren<Framework::UI::RtlTransform>(Search::IncludeInactive)) {
        transform->IgnoreLocalization = true;
        m_Transforms.push_back(transform);
    }
    Apply();
}

void HudDirectionController::Apply()
{
    if (!s_Instance)
        return;
    // The unmirrored layout is the left-handed one.
    const bool isMirrored = !GlobalSettings::MyInstance()->LeftHand();
    for (const auto& transform : s_Instance->m_Transforms)
        transform->SetIsRightToLeft(isMirrored);
}

Player* HudTools::LivePlayer()
{
    Player* player = ActorManager::MainPlayer().Get();
    return player && !player->IsDead() ? player : nullptr;
}

GunnerWeapon* HudTools::MainGun()
{
    // A dead player's gun is returned as well, which lets FireHudButton still stop it.
    const Ref player = ActorManager::MainPlayer();
    return player ? player->WP.Get() : nullptr;
}

WeaponEntity* HudTools::MainGunEntity()
{
    GunnerWeapon* gun = MainGun();
    return gun ? gun->Entity().Get() : nullptr;
}

float HudTools::ScreenUnit()
{
    // In canvas units: 1920 by 1080 at a scale factor of 2 gives 3000 * 0.1 / 2 = 150.
    return float(Screen::Width() + Screen::Height()) * 0.1f / Canvas::ScaleFactor();
}

}  // namespace Thalor::Game
