#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/triggers/Trigger.h"
#include "game/core/EnemyType.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class PostProcessing;
class UiText;
}  // namespace Thalor::Engine
namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Game {

class EnemyEntity;
class EnemyPreviewController;

/// Introduces the enemy that the coming attack brings for the first time: it walks in, the world slows down under its
/// name, and the battle follows as the music dies away. Its object has an AudioSource.
class PreviewController : public Component {
public:
    Ref<Transform> StartPoint;
    Ref<Transform> EndPoint;
    Ref<UiText> NameText;
    float Delay = 2;                      ///< Seconds before the figure appears.
    float ShowTime = 2.5f;                ///< Real seconds for which the name shows.
    std::shared_ptr<AudioClip> ShowClip;  ///< Longer than four seconds.
    Ref<Framework::Fading> Fading;
    EnemyType TestEnemy = EnemyType::Soldier1;  ///< For authoring tools; the game does not read it.

    /// Empty before the first frame.
    const Ref<EnemyEntity>& Enemy() const { return m_Entity; }
    /// Empty until it appears.
    const Ref<EnemyPreviewController>& Figure() const { return m_Preview; }

    void ShowName();

protected:
    void Start() override;
    void Update() override;

private:
    void SendFigure();
    void SetSpotlight(bool on);

    Ref<EnemyEntity> m_Entity;
    Framework::TimeWatch m_ShowNameTW;
    Framework::TimeWatch m_MusicTW;
    Framework::TimeWatch m_DelayTW;
    Ref<AudioSource> m_Audio;
    Ref<EnemyPreviewController> m_Preview;
    Ref<PostProcessing> m_PostProcessing;
};

/// The volume on the figure's way at which its name comes up.
class PreviewShowTrigger : public Framework::Triggers::Trigger {
public:
    Ref<PreviewController> PC;

protected:
    bool OnEnter(Collider& other) override;
};

}  // namespace Thalor::Game
