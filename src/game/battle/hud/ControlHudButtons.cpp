/*
 * Translates the battle's buttons into orders to the main player, the gun and the pause menu. The
 * single-press buttons act through OnPressed, while firing and turning also poll the held state
 * each frame. Player and gun are looked up anew on each use, so a missing one simply makes the
 * button do nothing.
 */
#include "game/battle/hud/ControlHudButtons.h"

#include "framework/core/Global.h"
#include "framework/ui/PauseMenu.h"
#include "game/battle/WaveManager.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

using Framework::Global;
using HudTools::LivePlayer;
using HudTools::MainGun;

void FireHudButton::Start()
{
    // Must come first, since it sets m_Button.
    HudButton::Start();
    m_Button->Released.Add(this, &FireHudButton::OnReleased);
}

void FireHudButton::Update()
{
    // A held button is a standing order to fire: it takes effect whenever the gun will have it, after the wait between
    // two shots, an overheat that has cooled off, a change of bullets or a close-kill, as a new press would.
    const GunnerWeapon* gun = MainGun();
    if (m_Button->IsDown() && gun && !gun->IsFiring() && !Global::IsGamePaused && !Global::CutSceneEnable)
        OnPressed();
}

void FireHudButton::OnDisable()
{
    // A button that goes away while held may never report its release, so firing is cut off here.
    if (GunnerWeapon* gun = MainGun())
        gun->ForceStopFire();
}

void FireHudButton::OnPressed()
{
    const Player* player = LivePlayer();
    // Shared by a fresh press and by the polling in Update, so a held button obeys the same
    // conditions as a new one.
    if (player && !player->IsInCover() && !CloseKillCamera::IsMotionEnable() &&
        player->WP->State() == Framework::Weapons::WeaponState::Ready)
        player->WP->StartFire();
}

void FireHudButton::OnReleased()
{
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
    // Read back from the player and not just flipped, so the icon shows the state that was really
    // taken.
    UpdateIcon();
}

void CoverHudButton::UpdateIcon()
{
    const Ref player = ActorManager::MainPlayer();
    ImageIcon->Sprite = player && player->IsInCover() ? CoveredIcon : StandingIcon;
}

void PauseHudButton::OnPressed()
{
    // A scene without a WaveManager can still be paused; one without a live player or a menu
    // cannot.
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
    // Left wins when both are held.
    const int direction = LeftButton->IsDown() ? -1 : (RightButton->IsDown() ? 1 : 0);
    // Also true for the one frame after a release, which writes the 0 that stops the turn. After
    // that, Direction is left untouched.
    if (std::exchange(m_Pressed, direction != 0) || m_Pressed)
        player->Rotator()->Direction = direction;
}

}  // namespace Thalor::Game
