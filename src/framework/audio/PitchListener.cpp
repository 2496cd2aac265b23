/*
 * Copies the controller's pitch to a stored list of sources, and writes only when it differs from
 * the last one applied. Sources added later are missed until RelinkAudios runs.
 */
#include "framework/audio/PitchListener.h"

#include "framework/audio/PitchController.h"

namespace Thalor::Framework::Audio {

void PitchListener::RelinkAudios()
{
    const auto sources = GetObject().GetAllInChildren<AudioSource>();
    m_AudioSources.assign(sources.begin(), sources.end());
    // Empty during OnCreate, as Start applies the first pitch; a later relink brings new sources
    // into line at once.
    if (m_Pitch)
        Apply(*m_Pitch);
}

void PitchListener::OnCreate()
{
    DynamicBehaviour::OnCreate();
    RelinkAudios();
}

void PitchListener::Start()
{
    DynamicBehaviour::Start();
    const auto controller = PitchController::Instance();
    if (!controller)
        Log::Warning("There is no instance of PitchController");
    // Without a controller the pitch is 1, and Update picks up one that appears later.
    Apply(controller ? controller->Pitch() : 1);
}

void PitchListener::Update()
{
    if (const auto controller = PitchController::Instance(); controller && controller->Pitch() != m_Pitch)
        Apply(controller->Pitch());
    DynamicBehaviour::Update();
}

void PitchListener::Apply(float pitch)
{
    m_Pitch = pitch;
    for (const auto& source : m_AudioSources)
        if (source)
            source->Pitch = pitch;
}

}  // namespace Thalor::Framework::Audio
