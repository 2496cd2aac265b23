/*
 * Plays the fall of one shell onto this object's position. OnEnable picks the sound and may take
 * the fall time from it, so Fire has to come later. Update then moves the shell until the time is
 * up, leaves the explosion and removes the mortar.
 */
#include "framework/weapons/Mortar.h"

#include "engine/audio/AudioClip.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/effects/ExplosionIndicator.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Weapons {

namespace CacheManager = Managers::CacheManager;

void Mortar::GetReferences()
{
    DynamicBehaviour::GetReferences();
    if (!AudioSource)
        AudioSource = GetObject().Get<Engine::AudioSource>();
    if (AudioSource) {
        AudioSource->PlayOnEnable = false;
        AudioSource->Stop();
    }
}

void Mortar::OnEnable()
{
    constexpr float LandsBeforeSoundEnds = 0.05f;
    DynamicBehaviour::OnEnable();
    if (!IncomingSounds.empty())
        m_Clip = IncomingSounds[size_t(Utility::RandomIndex(IncomingSounds.size()))];
    // A sound of 2 seconds gives a fall of 1.95.
    if (m_Clip && SoundLifeTime)
        LifeTime = m_Clip->Length() - LandsBeforeSoundEnds;
}

void Mortar::Expose(Exposed& members)
{
    members.Method("Fire", this, &Mortar::Fire);
}

void Mortar::Fire()
{
    if (!BulletTemplate || !m_Clip) {
        Log::Warning("Invalid Mortar parameters");
        return;
    }
    m_FallTW.Begin(LifeTime, RealTime);
    const Vector3 forward = GetTransform().Forward();
    m_StartPosition = GetTransform().Position() + forward * BulletDistance;
    // m_Shell holds a single shell, so one still falling from an earlier Fire is given back first.
    CacheManager::DestroyCache(m_Shell);
    // With forward pointing straight up and a BulletDistance of 50, the shell starts 50 metres
    // above and looks down.
    m_Shell = CacheManager::Spawn(BulletTemplate, m_StartPosition, Math::LookRotation(-forward));
    if (IndicatorTemplate)
        ShowIndicator();
    if (AudioSource)
        AudioSource->PlayOneShot(m_Clip);
}

void Mortar::ShowIndicator()
{
    auto* indicator =
        CacheManager::Spawn(IndicatorTemplate, GetTransform().Position())->Get<Effects::ExplosionIndicator>();
    if (!indicator)
        return;
    indicator->LifeTime = LifeTime;
    indicator->Radius = ExplosionRadius;
    indicator->RealTime = RealTime;
    indicator->Show();
}

void Mortar::Update()
{
    if (Global::IsGamePaused || !m_FallTW.IsEnabled())
        return;
    if (m_FallTW.IsOver()) {
        // Ending the watch keeps a reused mortar idle until its next Fire.
        m_FallTW.End();
        ShowExplosion();
        DestroySelf();
    } else if (m_Shell) {
        // The end point is read anew each frame, so the shell still arrives if the mortar is moved
        // meanwhile.
        m_Shell->GetTransform().SetPosition(Math::Lerp(m_StartPosition, GetTransform().Position(), m_FallTW.Percent()));
    }
}

void Mortar::ShowExplosion()
{
    if (ExplosionTemplate)
        CacheManager::Spawn(ExplosionTemplate, GetTransform().Position() + ExplosionOffset);
    CacheManager::DestroyCache(std::exchange(m_Shell, nullptr));
}

}  // namespace Thalor::Framework::Weapons
