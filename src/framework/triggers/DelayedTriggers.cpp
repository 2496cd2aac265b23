/*
 * Volumes whose effect follows an entry after a delay. OnEnter only starts the watch, and Update
 * calls Act when it has run out, so a subclass supplies just the effect.
 */
#include "framework/triggers/DelayedTriggers.h"

#include "framework/sequence/Matinee.h"

namespace Thalor::Framework::Triggers {

bool DelayedTrigger::OnEnter(Collider&)
{
    m_DelayTW.Begin(Delay);
    return true;
}

void DelayedTrigger::Update()
{
    if (!m_DelayTW.IsEnabledAndOver())
        return;
    // Ended before Act, or the next Update would find it over and act again.
    m_DelayTW.End();
    Act();
}

void ActivateTrigger::Act()
{
    for (const Ref<SceneObject>& object : Objects) {
        if (object)
            object->SetActive(Active);
    }
}

void EnableTrigger::Act()
{
    for (const Ref<Component>& behaviour : Behaviours) {
        if (behaviour)
            behaviour->SetEnabled(Enable);
    }
}

void PlayMatineeTrigger::Act()
{
    if (!Matinee)
        return;
    if (Seek)
        Matinee->Seek(SeekTime);
    Matinee->Play();
}

}  // namespace Thalor::Framework::Triggers
