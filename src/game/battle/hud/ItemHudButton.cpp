/*
 * Turns presses on the battle's item buttons into effects that are paid for. For the recharging
 * items the base class fixes the order: check the player, the recharge and the money, then Use,
 * then pay, then start the next recharge. Derived buttons supply the price, the time and the
 * effect, and a Use that returns false costs nothing. The big bullet replaces the last step with a
 * delay of its own, while armour and golden fire handle their presses without a recharge.
 * CoolerNote watches the gun's heat beside them and suggests the cooler when it could be used.
 */
#include "game/battle/hud/ItemHudButton.h"

#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/core/time/SlowMotionController.h"
#include "game/battle/hud/CoolerNote.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/BarrelShooter.h"
#include "game/battle/weapons/WeaponDelay.h"
#include "game/core/ActorManager.h"
#include "game/core/Analytics.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/tutorials/LearnTutorial.h"

namespace Thalor::Game {

using namespace Framework;
using HudTools::LivePlayer;
using HudTools::MainGun;
using HudTools::MainGunEntity;

namespace {

constexpr float PlayerSearchInterval = 0.2f;
// At 0.2, one second of game time takes five real seconds.
constexpr float SlowTimeScale = 0.2f;
constexpr float SlowPitch = 0.1f;
constexpr float HeatCheckInterval = 0.5f;
/// The heat below which an overheat is over, as far as the hint goes.
constexpr float CooledDown = 0.2f;

GameDatabase& Catalogue()
{
    return *GameDatabase::Instance();
}

// The level itself counts: an item of level 5 is open at level 5.
bool IsUnlockedAt(int level)
{
    return SaveGame::MyInstance()->XpToLevel() >= level;
}

// The tasks are filed under the id of the item's upgrade, not under that of the item.
bool IsUpgrading(const Entity& item)
{
    return !Catalogue().GetTasksById(UpgradeOf(item).Id).empty();
}

/// False when the weapon ignored it.
bool TryStartFire(Weapons::Weapon& weapon)
{
    // A weapon that is firing already is refused, so that a second press is not paid for on the
    // strength of the first shot. Asking again after StartFire tells whether the weapon took the
    // order.
    if (weapon.IsFiring())
        return false;
    weapon.StartFire();
    return weapon.IsFiring();
}

}  // namespace

// Does not look at the balance, so callers ask CanBuy first.
void ItemHudButton::Pay(const Price& price)
{
    Catalogue().Buy(price, 1);
    SaveGame::MyInstance()->Save();
}

// Armour

void ArmorHudButton::Start()
{
    ItemHudButton::Start();
    StartTask(TakeOffIfUpgrading());
}

Coroutine ArmorHudButton::TakeOffIfUpgrading()
{
    // The player may not be there yet when the button starts, so it is looked for every 0.2
    // seconds.
    while (!ActorManager::MainPlayer())
        co_await WaitSeconds(PlayerSearchInterval);
    if (IsUpgrading(*Catalogue().Armor()))
        ActorManager::MainPlayer()->GetHealth()->Armor = 0;
}

void ArmorHudButton::OnPressed()
{
    const Player* player = LivePlayer();
    const ArmorEntity& armor = *Catalogue().Armor();
    // Armour is not topped up: as long as any is left, a press does nothing and costs nothing.
    if (!player || player->GetHealth()->Armor > 0 || !Catalogue().CanBuy(armor.GetPrice()))
        return;
    player->GetHealth()->Armor = armor.Health();
    Pay(armor.GetPrice());
    Analytics::UseArmor();
}

// Golden bullets

void GoldenBulletHudButton::SetIsActive(bool active)
{
    // Update calls this on every frame, and the object is touched only when the state differs.
    if (std::exchange(m_IsActive, active) != active)
        Active->SetActive(active);
}

void GoldenBulletHudButton::Update()
{
    // The display follows the gun and not the press, so it also shows a change that was made
    // elsewhere.
    if (const GunnerWeapon* gun = MainGun())
        SetIsActive(gun->IsGoldenFireEnable());
}

void GoldenBulletHudButton::OnPressed()
{
    const WeaponEntity* weapon = MainGunEntity();
    if (!LivePlayer() || !weapon)
        return;
    GunnerWeapon& gun = *MainGun();
    // Switching off always works, while switching on needs the money for a golden bullet. Nothing
    // is spent here.
    gun.SetIsGoldenFireEnable(!gun.IsGoldenFireEnable() && Catalogue().CanBuy(weapon->GoldenBullet().Price));
}

// Recharging

void ItemHudReloadButton::Start()
{
    ItemHudButton::Start();
    ReloadFill->SetFillAmount(0);
    ReloadIndicator->SetActive(false);
    GetObject().SetActive(IsUnlockedAt(UnlockLevel()));
}

void ItemHudReloadButton::Update()
{
    // The first recharge waits for a living player, because the big bullet's price and time come
    // from the gun. It happens once.
    if (!m_Initialized && LivePlayer()) {
        m_Initialized = true;
        Reload();
    }
    if (m_ReloadTW.IsEnabledAndOver())
        EndReload();
    else if (IsReloading())
        ReloadFill->SetFillAmount(m_ReloadTW.Percent());
}

void ItemHudReloadButton::Reload()
{
    ReloadFill->SetFillAmount(0);
    // Without the money the watch is not started, so the fill stays empty and the indicator
    // hidden. IsReloading is then false, and a press works as soon as the price can be paid.
    if (Catalogue().CanBuy(GetPrice()))
        m_ReloadTW.Begin(ReloadTime(), true);
    ReloadIndicator->SetActive(IsReloading());
}

void ItemHudReloadButton::EndReload()
{
    ReloadFill->SetFillAmount(1);
    m_ReloadTW.End();
    ReloadIndicator->SetActive(false);
}

void ItemHudReloadButton::OnPressed()
{
    Player* player = LivePlayer();
    // Use has to come last in this chain, since it is the one step with an effect.
    if (!player || IsReloading() || !Catalogue().CanBuy(GetPrice()) || !Use(*player))
        return;
    Pay(GetPrice());
    // Follows the payment, because Reload checks what is left: with 100 in hand and a price of 60,
    // the 40 that remain do not start a recharge.
    OnUsed();
}

// The big bullet

void BigBulletHudButton::Update()
{
    ItemHudReloadButton::Update();
    // Takes the place of the empty OnUsed: the recharge begins here, once the delay set in Use has
    // passed.
    if (m_ReloadDelay.IsEnabledAndOver()) {
        m_ReloadDelay.End();
        Reload();
    }
}

// Keeps the big weapon from firing on after its button has gone.
void BigBulletHudButton::OnDisable()
{
    if (const Ref player = ActorManager::MainPlayer(); player && player->BigWP)
        player->BigWP->ForceStopFire();
}

Price BigBulletHudButton::GetPrice() const
{
    const WeaponEntity* weapon = MainGunEntity();
    return weapon ? weapon->BigBullet().Price : Price();
}

float BigBulletHudButton::ReloadTime() const
{
    const WeaponEntity* weapon = MainGunEntity();
    return weapon ? weapon->BigBullet().FireInterval : 0;
}

bool BigBulletHudButton::Use(Player& player)
{
    Weapons::Weapon& weapon = *player.BigWP;
    weapon.AutoStopFire = true;
    // Between the shot and the recharge IsReloading is still false, so the running delay is what
    // blocks another press.
    if (m_ReloadDelay.IsEnabled() || !TryStartFire(weapon))
        return false;
    // A weapon without a delay gives 0, and the recharge starts at the next update that finds the
    // watch over.
    const auto* delayed = dynamic_cast<const WeaponDelay*>(&weapon);
    m_ReloadDelay.Begin(delayed ? delayed->DelayDuration() : 0);
    return true;
}

// Equipment

int EquipmentHudButton::UnlockLevel() const
{
    return Item().UnlockLevel;
}

Price EquipmentHudButton::GetPrice() const
{
    return Item().GetPrice();
}

float EquipmentHudButton::ReloadTime() const
{
    return Item().ReloadTime;
}

const EquipmentItemEntity& CoolerHudButton::Item() const
{
    return *Catalogue().Cooler();
}

bool CoolerHudButton::Use(Player& player)
{
    // The hint reaches it past a button that is out of use.
    if (!m_Button || !m_Button->IsEnabled())
        return false;
    player.WP->ApplyCooler(Catalogue().Cooler()->Duration());
    Analytics::UseCooler();
    return true;
}

const EquipmentItemEntity& ExpBarrelHudButton::Item() const
{
    return *Catalogue().ExpBarrel();
}

bool ExpBarrelHudButton::Use(Player& player)
{
    if (!TryStartFire(*player.Barrel))
        return false;
    Analytics::UseBarrel();
    return true;
}

const EquipmentItemEntity& SlowMotionHudButton::Item() const
{
    return *Catalogue().SlowMotion();
}

bool SlowMotionHudButton::Use(Player&)
{
    const Ref controller = SlowMotionController::Instance();
    // Refusing while time is already slowed keeps a second press from being paid for.
    if (!controller || controller->IsSlowingMotion())
        return false;
    SlowMotionController::RaiseSlowAll(
        this, {.Duration = Catalogue().SlowMotion()->Duration(), .TimeScale = SlowTimeScale, .Pitch = SlowPitch});
    Analytics::UseSlowMotion();
    return true;
}

void ItemCheckUpgrading::Start()
{
    const Entity* item = Catalogue().GetEntityInChildren(EntityId);
    // An id that the catalogue does not know counts as not being upgraded.
    const bool isUpgrading = item && IsUpgrading(*item);
    Upgrading->SetActive(isUpgrading);
    if (!isUpgrading)
        return;
    Utility::Activate(Disables, false);
    if (auto* button = GetObject().Get<TouchInput::JoyButton>())
        button->SetEnabled(false);
}

// The cooler's hint

void CoolerNote::Start()
{
    Button->SetActive(false);
    if (!IsUnlockedAt(Catalogue().Cooler()->UnlockLevel))
        GetObject().SetActive(false);
}

void CoolerNote::Update()
{
    const GunnerWeapon* gun = MainGun();
    if (!gun || !m_TW.IsOver())
        return;
    m_TW.Begin(HeatCheckInterval);

    // Two thresholds keep the hint from flickering. It comes up once when the gun overheats, stays
    // while the heat falls through 0.6 or 0.3, and is withdrawn and armed again below 0.2 or on a
    // freeze. If the cooler is recharging at the overheat, m_Viewed stays false and the hint can
    // still come later.
    if (gun->IsFreezed() || gun->HotPercent() < CooledDown) {
        m_Viewed = false;
        Button->SetActive(false);
    } else if (!m_Viewed && gun->IsOverheated() && IsCoolerReady()) {
        m_Viewed = true;
        Suggest();
    }
}

bool CoolerNote::IsCoolerReady() const
{
    // With no cooler button assigned, the cooler counts as ready.
    return !Cooler || (Cooler->IsActiveAndEnabled() && !Cooler->IsReloading());
}

void CoolerNote::Suggest()
{
    // An unviewed tutorial takes the place of the first hint. The exchange clears the reference,
    // so it is offered once and later hints show the button.
    if (Tutorial && Tutorial->Manager && !Tutorial->Manager->IsViewed(Tutorial->Id))
        std::exchange(Tutorial, nullptr)->SetAsAvailable(0);
    else
        Button->SetActive(true);
}

}  // namespace Thalor::Game
