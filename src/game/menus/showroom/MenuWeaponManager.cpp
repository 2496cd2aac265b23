/*
 * Keeps the showroom's weapon and slides the next one in while the old one leaves. Swap sets up
 * both slides and calls Load, which fills the incoming slot; Update moves the slots until Settle
 * makes the new weapon the selected one and clears the old model. The first weapon takes the same
 * path with slides that stand still. An enabled m_Slot1Position marks a slide in progress.
 */
#include "game/menus/showroom/MenuWeaponManager.h"

#include "engine/render/Camera.h"
#include "engine/render/ProjectedShadow.h"
#include "framework/core/Utility.h"
#include "game/core/GameDatabase.h"
#include "game/core/Resources.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/showroom/MenuCamera.h"
#include "game/menus/showroom/MenuWeapon.h"

namespace Thalor::Game {
namespace {

// Seconds of game time.
constexpr float FirstLoadTime = 0.1f;
constexpr float CameraMotionTime = 0.7f;

/// The arrows bring in only weapons numbered within this row.
constexpr int FirstShownId = 101;
constexpr int LastShownId = 199;

/// A profile that names no weapon of the catalogue is given the first.
WeaponEntity& SavedWeapon()
{
    const GameDatabase& database = *GameDatabase::Instance();
    Profile& profile = SaveGame::MyInstance()->GetProfile();
    if (!database.Find<WeaponEntity>(profile.SelectedWP))
        profile.SelectedWP = database.MinWeaponId();
    // Looked up again because the id may just have been replaced.
    auto* weapon = database.Find<WeaponEntity>(profile.SelectedWP);
    if (!weapon)
        throw std::logic_error("Can not find default weapon in database with id '101'");
    return *weapon;
}

}  // namespace

// Null without a manager and until the first weapon has settled, so callers have to check.
WeaponEntity* MenuWeaponManager::SelectedWeapon()
{
    return s_Instance ? s_Instance->m_SelectedWeapon.Get() : nullptr;
}

void MenuWeaponManager::OnCreate()
{
    // The first manager stays, and a later one destroys its own object.
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
}

void MenuWeaponManager::Start()
{
    m_Camera = Ref(Camera::Main())->GetObject().Require<MenuCameraMotion>();
    m_Slot1 = GetObject().AddChild("Slot1");
    m_Slot2 = GetObject().AddChild("Slot2");

    WeaponEntity& weapon = SavedWeapon();
    const Vector3 stand = GetTransform().Position();
    for (Framework::Lerp3* slide : {&m_Slot1Position, &m_Slot2Position}) {
        slide->SmoothStep = true;
        // The slides must have begun before Load, which places the slots by their values.
        slide->Begin(stand, stand, FirstLoadTime);
    }
    Load(weapon);
}

void MenuWeaponManager::Update()
{
    if (!m_Slot1Position.IsEnabled())
        return;
    if (m_Slot1Position.IsOver())
        Settle();
    PlaceSlots();
}

void MenuWeaponManager::Swap(int step)
{
    // A step during a slide is ignored, which keeps m_IncomingWeapon and the slots from being
    // overwritten midway.
    if (m_Slot1Position.IsEnabled() || !m_SelectedWeapon)
        return;
    // A number without a weapon stops the step and is not jumped over.
    const int nextId = m_SelectedWeapon->Id + step;
    auto* next = nextId >= FirstShownId && nextId <= LastShownId ? GameDatabase::Instance()->Find<WeaponEntity>(nextId)
                                                                 : nullptr;
    if (!next)
        return;

    const Vector3 right = m_Camera->GetTransform().Right();
    // The height is dropped, so the models slide level. With a right of (1, 0, 0), an OutOffset of
    // 10 and a step of 1, the new weapon starts at +10 and the old one ends at -10; a step of -1
    // mirrors this.
    const Vector3 aside = Vector3(right.x, 0, right.z) * (OutOffset * float(step));
    const Vector3 stand = GetTransform().Position();
    m_Slot1Position.Begin(stand + aside, stand, ChangeTime);
    m_Slot2Position.Begin(stand, stand - aside, ChangeTime);
    Load(*next);

    // Set before the event, so listeners already see a change in progress.
    m_IsChangingWeapon = true;
    BeginWeaponChange.Raise();
}

void MenuWeaponManager::Load(WeaponEntity& weapon)
{
    // The selection still names the old weapon until Settle.
    m_IncomingWeapon = weapon;
    // After the swap m_Slot1 takes the incoming model and m_Slot2 holds the outgoing one, each
    // matching its slide. Placing them at once puts the new model at its starting point.
    std::swap(m_Slot1, m_Slot2);
    PlaceSlots();

    if (const Template* model = Resources::LoadTemplate(weapon.MenuPrefabPath))
        model->Instantiate(*m_Slot1).GetTransform().SetLocalPose({}, {});
    if (const auto* incoming = m_Slot1->GetInChildren<MenuWeapon>())
        m_Camera->Motion(incoming->CameraDistance, incoming->CameraOffset, CameraMotionTime);
    RefreshShadow();
    for (MenuWeapon* model : GetObject().GetAllInChildren<MenuWeapon>())
        model->HideDelayedObjects();
}

void MenuWeaponManager::Settle()
{
    m_Slot1Position.End();
    m_Slot2Position.End();
    SetSelectedWeapon(*std::exchange(m_IncomingWeapon, nullptr));
    // The slot must be empty, since the next swap loads a model into it.
    Framework::Utility::DestroyChildren(*m_Slot2);
    RefreshShadow();
    if (auto* model = m_Slot1->GetInChildren<MenuWeapon>())
        model->ShowDelayedObjects();
}

void MenuWeaponManager::PlaceSlots()
{
    m_Slot1->GetTransform().SetPose(m_Slot1Position.Value(), {});
    m_Slot2->GetTransform().SetPose(m_Slot2Position.Value(), {});
}

void MenuWeaponManager::RefreshShadow()
{
    if (Shadow)
        Shadow->SetRenderChildren(true);
}

void MenuWeaponManager::SetSelectedWeapon(WeaponEntity& weapon)
{
    if (m_SelectedWeapon == &weapon)
        return;
    // Selection, profile and flag are all set before the event, so listeners read the new state.
    // The profile is changed here but not saved.
    m_SelectedWeapon = weapon;
    SaveGame::MyInstance()->GetProfile().SelectedWP = weapon.Id;
    m_IsChangingWeapon = false;
    SelectedWeaponChanged.Raise();
}

void DamagedParticle::Update()
{
    constexpr float Interval = 1;
    if (!m_TW.IsOver())
        return;
    m_TW.Begin(Interval);
    // Looks once a second, and shows the particles only at a wear of 1 or more.
    if (const WeaponEntity* weapon = MenuWeaponManager::SelectedWeapon(); weapon && Particle)
        Particle->SetActive(weapon->DamagePercent() >= 1);
}

}  // namespace Thalor::Game
