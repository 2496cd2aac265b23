#include "game/battle/hud/ControlHudButtons.h"

#include "framework/ui/PauseMenu.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

using HudTools::LivePlayer;
using HudTools::MainGun;

void FireHudButton::Start()
{
    HudButton::Start();
    m_Button->Released.Add(this, &FireHudButton::OnReleased);
}

void FireHudButton::Update()
{
    if (m_IsWaitingForGun)
        OnPressed();
}

void FireHudButton::OnDisable()
{
    m_IsWaitingForGun = false;
    if (GunnerWeapon* gun = MainGun())
        gun->ForceStopFire();
}

void FireHudButton::OnPressed()
{
    const Player* player = LivePlayer();
    const bool mayFire = player && !player->IsInCover();
    m_IsWaitingForGun = mayFire && player->WP->State() != Framework::Weapons::WeaponState::Ready;
    if (mayFire && !m_IsWaitingForGun)
        player->WP->StartFire();
}

void FireHudButton::OnReleased()
{
    m_IsWaitingForGun = false;
    if (GunnerWeapon* gun = MainGun())
        gun->StopFire();
}

void AimHudButton::OnPressed()
{
    if (Player* player = LivePlayer(); player && !player->IsInCover())
        player->SetIsAim(!player->IsAim());
}

void CoverHudButton::Start()
{
    HudButton::Start();
    UpdateIcon();
}

void CoverHudButton::OnPressed()
{
    if (Player* player = LivePlayer())
        player->SetIsInCover(!player->IsInCover());
    UpdateIcon();
}

void CoverHudButton::UpdateIcon()
{
    const Ref player = ActorManager::MainPlayer();
    ImageIcon->Sprite = player && player->IsInCover() ? CoveredIcon : StandingIcon;
}

void PauseHudButton::OnPressed()
{
    const Ref waves = WaveManager::Instance();
    const Ref menu = Framework::UI::PauseMenu::Instance();
    if (!(waves && waves->IsWaveCompleted()) && LivePlayer() && menu && !menu->IsVisible())
        menu->PauseGame();
}

void HudRotateButtons::Update()
{
    const Ref player = ActorManager::MainPlayer();
    if (!player || !player->Rotator())
        return;
    const int direction = LeftButton->IsDown() ? -1 : (RightButton->IsDown() ? 1 : 0);
    if (std::exchange(m_Pressed, direction != 0) || m_Pressed)
        player->Rotator()->Direction = direction;
}

}  // namespace Thalor::Game
