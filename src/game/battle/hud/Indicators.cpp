/*
 * Keeps the battle HUD's displays in step with the main player, the gun and the attack. The bars,
 * bullet pictures, crosshair and frost ask for the current player or gun whenever they refresh, so
 * they hold no player of their own and cope with there being none. The aim overlay, the mission
 * line and the floating health bar subscribe to events instead, and each applies its state once on
 * setup so as not to wait for the first event. The countdown sleeps as a disabled component until
 * Show enables it, and disables itself again after its last line.
 */
#include "engine/render/Camera.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/localization/Localization.h"
#include "game/battle/hud/BulletImage.h"
#include "game/battle/hud/CountDown.h"
#include "game/battle/hud/Crosshair.h"
#include "game/battle/hud/FillHud.h"
#include "game/battle/hud/HealthHud.h"
#include "game/battle/hud/HudFreeze.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/hud/MissionInfo.h"
#include "game/battle/hud/PlayerBulletText.h"
#include "game/battle/hud/WeaponAimHud.h"
#include "game/battle/player/CloseKillCamera.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/GunnerWeapon.h"
#include "game/core/ActorManager.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/GlobalSettings.h"
#include "game/core/Resources.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

// The first number shown. OnEnable sets the counter one above it, because Update counts down
// before it shows anything.
constexpr int CountFrom = 3;
constexpr float CountInterval = 1;
/// The size of the countdown's last line, against that of its numbers.
constexpr float AttackLineScale = 0.7f;

// Goes by the id in the saved profile and not by the gun in the scene, so it needs no player.
// Callers check the result for null.
const WeaponEntity* SelectedWeapon()
{
    return GameDatabase::Instance()->Find<WeaponEntity>(SaveGame::MyInstance()->GetProfile().SelectedWP);
}

const BulletEntity& SpecialBullet(const WeaponEntity& weapon, bool golden)
{
    return golden ? weapon.GoldenBullet() : weapon.BigBullet();
}

}  // namespace

// Bars

void FillHud::Fill()
{
    // Share is asked only while there is a main player, so the overrides can take a reference.
    // Without one the bar is empty.
    const Ref player = ActorManager::MainPlayer();
    m_Image->SetFillAmount(player ? Share(*player) : 0);
}

void VitalFillHud::OnCreate()
{
    FillHud::OnCreate();
    // The health bar and the armour bar are both measured against the armour's figure in the
    // catalogue: 50 health against a maximum of 200 fills a quarter. It is read once, at creation.
    m_Maximum = GameDatabase::Instance()->Armor()->Health();
}

float HealthFillHud::Share(const Player& player) const
{
    return player.GetHealth()->CurrentHealth() / m_Maximum;
}

float ArmorFillHud::Share(const Player& player) const
{
    return player.GetHealth()->Armor / m_Maximum;
}

float WpHotFillHud::Share(const Player& player) const
{
    return player.WP->HotPercent();
}

float WpFreezeFillHud::Share(const Player& player) const
{
    // Outside a freeze the bar is empty, whatever FreezePercent returns then.
    return player.WP->IsFreezed() ? player.WP->FreezePercent() : 0;
}

// The gun

void HudFreeze::Update()
{
    const GunnerWeapon* gun = HudTools::MainGun();
    // A fade is asked for once per change and not on every frame. With no gun the screen keeps its
    // last state.
    if (!gun || gun->IsFreezed() == m_Freeze)
        return;
    m_Freeze = gun->IsFreezed();
    if (m_Freeze)
        FreezeScreen->FadeToOne();
    else
        FreezeScreen->FadeToZero();
}

void BulletImage::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Image = GetObject().Require<UiImage>();
}

void BulletImage::Update()
{
    const GunnerWeapon* gun = HudTools::MainGun();
    if (!gun)
        return;
    // An empty m_Golden stands for both pictures not being loaded yet, so later frames only choose
    // between them.
    if (!m_Golden) {
        const WeaponEntity* weapon = SelectedWeapon();
        if (!weapon)
            return;
        m_Golden = Resources::LoadSprite(weapon->GoldenBullet().ImagePath);
        m_Normal = Resources::LoadSprite(weapon->BigBullet().ImagePath);
    }
    m_Image->Sprite = gun->IsGoldenFireEnable() ? m_Golden : m_Normal;
}

void WeaponBulletImage::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Image = GetObject().Require<UiImage>();
}

void WeaponBulletImage::OnEnable()
{
    StaticBehaviour::OnEnable();
    if (const WeaponEntity* weapon = SelectedWeapon())
        m_Image->Sprite = Resources::LoadSprite(SpecialBullet(*weapon, Golden).ImagePath);
}

void PlayerBulletCountText::Update()
{
    // The id has to be filled in before the base class's update runs. Only 0 is replaced, so an id
    // that was set beforehand stays.
    if (const WeaponEntity* weapon = HudTools::MainGunEntity(); weapon && EntityId == 0)
        EntityId = SpecialBullet(*weapon, Golden).Id;
    EntityCountText::Update();
}

void PlayerBulletPriceText::Show()
{
    if (const WeaponEntity* weapon = HudTools::MainGunEntity()) {
        UpdateText(SpecialBullet(*weapon, Golden).Price);
        // The price is written once. Until there is a gun the component stays enabled, so it can
        // still be filled in later.
        SetEnabled(false);
    }
}

void Crosshair::Update()
{
    const Player* player = HudTools::LivePlayer();
    // A close-kill takes the camera away from the gun.
    m_Image->SetEnabled(player && !player->IsAim() && !player->IsInCover() && !CloseKillCamera::IsMotionEnable() &&
                        GlobalSettings::MyInstance()->DynamicCamera());
}

void WeaponAimHud::Start()
{
    Player->AimChanged.Add(this, &WeaponAimHud::Apply);
    Apply();
}

void WeaponAimHud::Apply()
{
    // A close-kill clears the overlay at once instead of fading it.
    if (CloseKillCamera::IsMotionEnable())
        Fading->SetAlpha(0);
    else
        Fading->FadeToZero(true);
    Utility::Activate(EnableInAim, Player->IsAim());
}

// The attack

void CountDown::Show()
{
    if (s_Instance)
        s_Instance->SetEnabled(true);
}

void CountDown::OnCreate()
{
    s_Instance = this;
    m_Audio = GetObject().Get<AudioSource>();
    // Kept because ShowAttack shrinks the text, and ShowNumber has to restore the size for the
    // next countdown.
    m_PreFactor = Text->FontSizeFactor;
    SetEnabled(false);
}

void CountDown::OnEnable()
{
    // The empty interval is over by the first Update, which takes the counter from 4 to 3. So 3, 2
    // and 1 appear a second apart, and at 0 the attack line follows.
    m_Counter = CountFrom + 1;
    m_IntervalTW.Begin(0);
}

void CountDown::Update()
{
    if (!m_IntervalTW.IsEnabledAndOver())
        return;
    // Ended before the next step, since ShowNumber begins it again. After ShowAttack it stays
    // ended.
    m_IntervalTW.End();
    if (--m_Counter > 0)
        ShowNumber();
    else
        ShowAttack();
}

void CountDown::ShowNumber()
{
    Text->EnableScale = true;
    Text->FontSizeFactor = m_PreFactor;
    Text->Show(Format::Convert(m_Counter));
    Play(DownClip);
    m_IntervalTW.Begin(CountInterval);
}

void CountDown::ShowAttack()
{
    Text->EnableScale = false;
    Text->FontSizeFactor = m_PreFactor * AttackLineScale;
    Text->Show(Format::WithNumber(Localization::GetText("Attack"), GameDatabase::Instance()->AttackInWave()));
    Play(GoClip);
    // Switching off is what lets the next Show run OnEnable and count from the start.
    SetEnabled(false);
}

void CountDown::Play(const std::shared_ptr<AudioClip>& clip) const
{
    Global::Instance()->PlayOneShot(m_Audio, clip, SoundCategory::FX);
}

void MissionInfo::OnCreate()
{
    m_Text = GetObject().Require<UiText>();
    GameEvents::AttackBegin.Add(this, &MissionInfo::Rebuild);
    Localization::LanguageChanged.Add(this, &MissionInfo::Rebuild);
    Rebuild();
}

void MissionInfo::Rebuild()
{
    const GameDatabase& database = *GameDatabase::Instance();
    const bool isPersian = Localization::SelectedLanguage() == Language::Persian;
    // Both patterns take the same arguments, and the Persian one places them in reverse. Wave 2,
    // attack 3 puts the 2 second in the first pattern and third in the other.
    m_Text->Text = Strings::Format(isPersian ? "<b>{3}</b> {2}   <b>{1}</b> {0}" : "{0} <b>{1}</b>   {2} <b>{3}</b>",
                                   Localization::GetText("Wave"), database.WaveNumber(),
                                   Localization::GetText("Attack"), database.AttackInWave());
}

// The floating bar

void HealthHud::SetHealth(Ref<Health> health, Ref<Transform> refrence, Vector3 offset)
{
    // Leaves the old health first, so that it no longer drives this bar, and setting the same one
    // twice does not subscribe twice.
    if (m_Health)
        m_Health->HealthChange.RemoveAll(this);
    m_Health = health;
    m_RefrenceTransform = refrence;
    m_Offset = offset;
    if (m_Health)
        m_Health->HealthChange.Add(this, &HealthHud::UpdateFill);
    UpdateFill();
    Follow();
}

void HealthHud::LateUpdate()
{
    if (Global::IsGamePaused)
        return;
    // The bar removes itself once its health is gone. At zero health only Content is hidden, so
    // the bar can come back if the health rises.
    if (!m_Health || m_Health->IsDestroyed())
        DestroySelf();
    else
        Follow();
}

void HealthHud::UpdateFill()
{
    if (!m_Health)
        return GetObject().SetActive(false);
    Content->SetActive(m_Health->CurrentHealth() > 0);
    Fill->SetFillAmount(m_Health->CurrentHealth() / m_Health->MaxHealth);
}

void HealthHud::Follow()
{
    if (m_RefrenceTransform)
        GetTransform().SetPosition(m_RefrenceTransform->Position() + Axis::Up * m_Offset.y);
    // Takes the camera's direction flattened to the ground, so the bar stays upright when the
    // camera looks up or down.
    if (const Camera* camera = Camera::Main())
        GetTransform().SetRotation(
            Math::LookRotation(Math::ProjectOnPlane(camera->GetTransform().Forward(), Axis::Up)));
}

}  // namespace Thalor::Game
