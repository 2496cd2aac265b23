#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Weapons {

/// An incoming shell. Put it at the point of impact, facing where the shell comes from, and call Fire.
class Mortar : public DynamicBehaviour {
public:
    Ref<Template> BulletTemplate;  ///< The shell; required.
    Ref<Template> ExplosionTemplate;
    Ref<Template> IndicatorTemplate;       ///< Carries an ExplosionIndicator.
    Ref<Engine::AudioSource> AudioSource;  ///< Without one, the one on its object.
    /// One is picked whenever the mortar is enabled; at least one is required.
    std::vector<std::shared_ptr<AudioClip>> IncomingSounds;
    bool SoundLifeTime = true;  ///< That sound sets LifeTime.
    float LifeTime = 0;         ///< Seconds that the shell falls.
    bool RealTime = false;
    float BulletDistance = 50;
    float ExplosionRadius = 5;  ///< What the indicator shows.
    Vector3 ExplosionOffset{0, 0.1f, 0};

    void Fire();

protected:
    void GetReferences() override;
    void OnEnable() override;
    void Update() override;
    void Expose(Exposed& members) override;

    /// Leaves the explosion and returns the shell to its pool.
    virtual void ShowExplosion();

private:
    void ShowIndicator();

    TimeWatch m_FallTW;
    Vector3 m_StartPosition{};
    std::shared_ptr<AudioClip> m_Clip;
    Ref<SceneObject> m_Shell;
};

}  // namespace Thalor::Framework::Weapons
