/*
 * Plays a weapon's sounds in answer to its events. WeaponAudio handles reloading and the empty
 * clip, and gets the sounds of the selected projectile through SoundsOf, which both subclasses
 * supply. WeaponSound adds a random sound for each shot. WeaponLoopSound plays a start sound, a
 * loop and a stop sound, with m_IsFiring and m_DelayTW carrying its state from the events to
 * Update.
 */
#include "framework/weapons/presentation/WeaponSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/settings/Settings.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void WeaponAudio::GetReferences()
{
    DynamicBehaviour::GetReferences();
    if (!Weapon)
        Weapon = GetObject().Get<Weapons::Weapon>();
    // The other methods use Weapon unchecked, so they rely on this. A missing AudioSource only
    // brings a warning, because it is tested before each use.
    if (!Weapon)
        throw std::runtime_error("Weapon not found");
    // Sounds are stored by index, so if the last projectile has an entry, all before it do.
    if (!Weapon->Projectiles.empty() && !SoundsOf(Weapon->Projectiles.size() - 1))
        Log::Warning("Not enough sound defined for each projectile of weapon");
    m_Audio = GetObject().Get<AudioSource>();
    if (!m_Audio)
        Log::Warning("Can not find AudioSource of weapon");
}

void WeaponAudio::HookEvents()
{
    Weapon->Reload.Add(this, [this](auto&, const WeaponReloadEventArgs& args) { PlayReloadSound(args.IsComplete); });
    Weapon->Empty.Add(this, [this] { PlaySound(EmptySound); });
}

void WeaponAudio::UnhookEvents()
{
    if (!Weapon)
        return;
    // Includes the events that only the subclasses hook, so they need no override. One that hooks
    // a further event must have it added here.
    for (EventBase* event : std::initializer_list<EventBase*>{&Weapon->Reload, &Weapon->Empty, &Weapon->Shoot,
                                                              &Weapon->FireStarted, &Weapon->FireStoped})
        event->RemoveAll(this);
}

size_t WeaponAudio::SelectedIndex() const
{
    return size_t(Weapon->SelectedProjectileIndex());
}

void WeaponAudio::PlaySound(const Clip& clip)
{
    if (!m_Audio || !clip)
        return;
    if (const Ref<Global> global = Global::Instance())
        global->PlayOneShot(m_Audio, clip, SoundCategory::FX);
    else
        m_Audio->PlayOneShot(clip);
}

void WeaponAudio::PlayReloadSound(bool isComplete)
{
    // An empty clip's reload falls back on the ordinary sound if it has none of its own.
    if (const ReloadSounds* sounds = SoundsOf(SelectedIndex()))
        PlaySound(isComplete && sounds->CompleteReload ? sounds->CompleteReload : sounds->Reload);
}

void WeaponSound::HookEvents()
{
    WeaponAudio::HookEvents();
    Weapon->Shoot.Add(this, &WeaponSound::PlayFireSound);
}

const WeaponSound::SoundData* WeaponSound::SoundsOf(size_t projectile) const
{
    return projectile < Sounds.size() ? &Sounds[projectile] : nullptr;
}

void WeaponSound::PlayFireSound()
{
    const SoundData* sounds = SoundsOf(SelectedIndex());
    if (sounds && !sounds->Fires.empty())
        PlaySound(sounds->Fires[size_t(Utility::RandomIndex(sounds->Fires.size()))]);
}

void WeaponLoopSound::HookEvents()
{
    WeaponAudio::HookEvents();
    Weapon->FireStarted.Add(this, &WeaponLoopSound::Weapon_FireStarted);
    Weapon->FireStoped.Add(this, &WeaponLoopSound::Weapon_FireStoped);
}

const WeaponLoopSound::SoundData* WeaponLoopSound::SoundsOf(size_t projectile) const
{
    return projectile < Sounds.size() ? &Sounds[projectile] : nullptr;
}

float WeaponLoopSound::StartLength() const
{
    return !Sounds.empty() && Sounds.front().Start ? Sounds.front().Start->Length() : 0;
}

WeaponAudio::Clip WeaponLoopSound::SelectedClip(Clip SoundData::*which) const
{
    const SoundData* sounds = SoundsOf(SelectedIndex());
    return sounds ? sounds->*which : nullptr;
}

void WeaponLoopSound::Weapon_FireStarted()
{
    // A repeated start must not replay the start sound or restart the delay.
    if (std::exchange(m_IsFiring, true))
        return;
    const Clip start = SelectedClip(&SoundData::Start);
    // The loop waits for the start sound to finish: after one of 0.4 seconds it begins 0.4 seconds
    // later. Without one the delay is 0.
    m_DelayTW.Begin(start ? start->Length() : 0, start && Weapon->IgnoreTimeScale);
    PlaySound(start);
}

void WeaponLoopSound::Update()
{
    if (!m_IsFiring || !m_DelayTW.IsEnabledAndOver())
        return;
    // Ends the delay so that the loop is started once and not again in each update.
    m_DelayTW.End();
    if (!m_Audio)
        return;
    m_Audio->Stop();
    m_Audio->Clip = SelectedClip(&SoundData::Loop);
    m_Audio->Loop = true;
    // The loop is played on the source directly, so unlike PlaySound it has to fetch the effects
    // volume itself.
    if (const Ref<Global> global = Global::Instance())
        m_Audio->Volume = global->GetSettings().GetVolume(SoundCategory::FX);
    m_Audio->Play();
}

void WeaponLoopSound::Weapon_FireStoped()
{
    if (!std::exchange(m_IsFiring, false))
        return;
    // If firing stops during the start sound, the loop must not begin afterwards.
    m_DelayTW.End();
    if (m_Audio) {
        m_Audio->Loop = false;
        m_Audio->Stop();
        m_Audio->Clip = nullptr;
    }
    // Comes last, so that stopping the source above cannot cut it off.
    PlaySound(SelectedClip(&SoundData::Stop));
}

}  // namespace Thalor::Framework::Weapons
