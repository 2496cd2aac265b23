/*
 * Animation events switch the weapon's object on and off, and a watch switches it off after
 * MaxDuration if the closing event has not come by then.
 */
#include "game/enemies/effects/EnemyWeapon.h"

namespace Thalor::Game {

void EnemyWeapon::EnableWP()
{
    Weapon->SetActive(true);
    m_TW.Begin(MaxDuration);
    SetEnabled(true);
}

void EnemyWeapon::DisableWP()
{
    Weapon->SetActive(false);
    m_TW.End();
    SetEnabled(false);
}

void EnemyWeapon::Start()
{
    DisableWP();
}

void EnemyWeapon::Update()
{
    if (m_TW.IsEnabledAndOver())
        DisableWP();
}

void EnemyWeapon::Expose(Exposed& members)
{
    members.Method("EnableWP", this, &EnemyWeapon::EnableWP);
    members.Method("DisableWP", this, &EnemyWeapon::DisableWP);
}

}  // namespace Thalor::Game
