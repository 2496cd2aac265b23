/*
 * Routes button clicks to one shared manager, which is looked up at each click, so buttons and
 * manager may be created in either order.
 */
#include "framework/audio/ButtonSound.h"

#include "engine/canvas/UiButton.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Audio {

void ButtonSoundManager::OnCreate()
{
    s_Instance = this;
    m_Audio = GetObject().Get<AudioSource>();
}

void ButtonSoundManager::OnDestroy()
{
    // An older manager that goes away leaves its successor in place.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void ButtonSoundManager::Play(int index)
{
    const ButtonSoundManager* manager = s_Instance.Get();
    if (!manager || !manager->m_Audio || index < 0 || index >= std::ssize(manager->Clips))
        return;
    // Only the global root is given the category; without it the clip plays at VolumeScale alone.
    if (const auto global = Global::Instance())
        global->PlayOneShot(manager->m_Audio, manager->Clips[index], manager->Category, manager->VolumeScale);
    else
        manager->m_Audio->PlayOneShot(manager->Clips[index], manager->VolumeScale);
}

void ButtonSound::Start()
{
    // The index is read at the click, so later changes to it count.
    if (auto* button = GetObject().Get<UiButton>())
        button->Clicked.Add(this, [this] { ButtonSoundManager::Play(SoundIndex); });
}

}  // namespace Thalor::Framework::Audio
