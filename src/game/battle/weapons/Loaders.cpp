/*
 * Shows reloading through timers that the weapon's shots start. For the arm, a shot starts the
 * throw, the end of the throw checks the stock, and stock starts the return; with none, the arm
 * stays thrown until a count change brings some. The seat reloads straight after each shot and
 * reports its share through Changed, which turns the objects that listen.
 */
#include "game/battle/weapons/Loaders.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/Global.h"
#include "framework/weapons/Weapon.h"
#include "game/core/GameDatabase.h"

namespace Thalor::Game {
namespace {

/// A piece is back in place this many seconds before its weapon is ready.
constexpr float ReadyEarly = 0.1f;

void TurnBetween(Transform& piece, Vector3 startAngles, Vector3 endAngles, float share)
{
    piece.SetLocalRotation(Math::Slerp(Math::Euler(startAngles), Math::Euler(endAngles), share));
}

}  // namespace

void CatapultHandle::Start()
{
    GameDatabase& database = *GameDatabase::Instance();
    database.EntityCountChanged.Add(this, [this](auto&, int entityId) { Database_EntityCountChanged(entityId); });
    m_Entity = database.Find<WeaponEntity>(WeaponEntityId);
    Weapon->Shoot.Add(this, &CatapultHandle::Shoot);
    ReloadIfStocked();
}

void CatapultHandle::OnDestroy()
{
    if (const Ref<GameDatabase> database = GameDatabase::Instance())
        database->EntityCountChanged.RemoveAll(this);
}

void CatapultHandle::Database_EntityCountChanged(int entityId)
{
    // Only an empty arm reacts, so stock that arrives during a reload does not start it over.
    if (m_BigBulletCount == 0 && m_Entity && entityId == m_Entity->BigBullet().Id)
        ReloadIfStocked();
}

void CatapultHandle::ReloadIfStocked()
{
    m_BigBulletCount = m_Entity ? m_Entity->BigBullet().Count() : 0;
    if (m_BigBulletCount > 0)
        Reload();
}

void CatapultHandle::Reload()
{
    constexpr float PreviewShare = 0.6f;
    const float reloadTime = Weapon->Projectiles.at(0).CompleteReloadTime;
    BulletPreview->SetActive(false);
    // A CompleteReloadTime of 2 brings the arm back in 1.9 s and shows the load at 1.2 s, while
    // the arm is still moving.
    m_ReloadTW.Begin(reloadTime - ReadyEarly);
    m_PreviewDelayTW.Begin(reloadTime * PreviewShare);
}

void CatapultHandle::Shoot()
{
    BulletPreview->SetActive(false);
    // Both watches are dropped, so that an interrupted return cannot resume once the throw is
    // over.
    m_ReloadTW.End();
    m_PreviewDelayTW.End();
    m_ShootTW.Begin(ShootDuration);
}

void CatapultHandle::Update()
{
    if (m_ShootTW.IsEnabled())
        UpdateThrow();
    else
        UpdateReturn();
}

void CatapultHandle::UpdateThrow()
{
    Swing(m_ShootTW.Percent());
    if (!m_ShootTW.IsOver())
        return;
    m_ShootTW.End();
    ReloadIfStocked();
}

void CatapultHandle::UpdateReturn()
{
    // The share runs from 1, thrown, down to 0, loaded.
    if (m_ReloadTW.IsEnabled())
        Swing(1 - m_ReloadTW.Percent());
    if (m_ReloadTW.IsOver())
        m_ReloadTW.End();

    if (!m_PreviewDelayTW.IsEnabledAndOver())
        return;
    m_PreviewDelayTW.End();
    // Reload is public and does not look at the stock, so the count is checked here before a load
    // is shown.
    if (m_BigBulletCount > 0) {
        BulletPreview->SetActive(true);
        Framework::Global::Instance()->PlayOneShot(GetObject().Get<AudioSource>(), ReloadSound,
                                                   Framework::SoundCategory::FX);
    }
}

void CatapultHandle::Swing(float share)
{
    TurnBetween(*Handle, StartRotation, EndRotation, share);
}

void BulletPreview::Expose(Exposed& members)
{
    members.Method("ShowBullet", this, &BulletPreview::ShowBullet);
    members.Method("HideBullet", this, &BulletPreview::HideBullet);
}

void BulletPreview::Show(bool shown)
{
    if (Preview)
        Preview->SetActive(shown);
}

void CorssBowSpawnPoint::OnCreate()
{
    constexpr float FirstReloadTime = 0.5f;
    Weapon->Shoot.Add(this, [this] { Reload(Weapon->SelectedProjectile().ReloadTime); });
    GetTransform().SetLocalPosition(EndPivot->LocalPosition());
    Reload(FirstReloadTime);
}

void CorssBowSpawnPoint::SetPercent(float percent)
{
    if (std::exchange(m_Percent, percent) != percent)
        Changed.Raise(percent);
}

void CorssBowSpawnPoint::Reload(float reloadTime)
{
    // A reload time of 1 s brings the seat home after 0.9 s and shows the arrow at 0.5 s.
    m_ReloadTW.Begin(reloadTime - ReadyEarly);
    m_ArrowDelayTW.Begin(reloadTime / 2);
    SilverArrow->SetActive(false);
    GoldenArrow->SetActive(false);
}

void CorssBowSpawnPoint::Update()
{
    if (m_ReloadTW.IsEnabled()) {
        // Written before the watch is ended, so the share finishes at 1 and the listeners hear of
        // it.
        SetPercent(m_ReloadTW.Percent());
        if (m_ReloadTW.IsOver())
            m_ReloadTW.End();
        GetTransform().SetLocalPosition(Math::Lerp(StartPivot->LocalPosition(), EndPivot->LocalPosition(), m_Percent));
    }
    // This watch is not ended here: the arrow is chosen anew in each frame until the next reload,
    // and so follows a change of projectile.
    if (m_ArrowDelayTW.IsOver()) {
        const bool isSilver = Weapon->SelectedProjectileIndex() == 0;
        SilverArrow->SetActive(isSilver);
        GoldenArrow->SetActive(!isSilver);
    }
}

void TLerpRotation::OnCreate()
{
    // Without a seat the object keeps its rotation.
    if (Percent)
        Percent->Changed.Add(this, &TLerpRotation::Percent_Changed);
    else
        Log::Warning("TPercent of TLerpRotation not assigned");
}

void TLerpRotation::Percent_Changed(float percent)
{
    TurnBetween(GetTransform(), StartRotation, EndRotation, percent);
}

}  // namespace Thalor::Game
