#pragma once

#include "framework/core/scenes/Fading.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/gui/Frame.h"
#include "framework/gui/controls/Image.h"

namespace Thalor::Framework::GUI {

/// The frame round a full-screen picture: a background behind it, the fade of the Fading on the same object over it,
/// and the rules for skipping and ending. It is disabled while idle.
///
/// It decodes nothing; the game's videos go through the engine's own player.
class FullScreenMovie : public DynamicBehaviour {
public:
    int GUIDepth = 9;
    ScaleMode Scale = ScaleMode::ScaleToFit;
    std::shared_ptr<Texture> FadeTexture;
    std::shared_ptr<Texture> Background;
    float AllowEscapeAfter = 2;   ///< Seconds.
    bool FastEscape = false;      ///< It ends without waiting for the fade.
    bool CutSceneEnable = false;  ///< The showing counts as a cut scene.
    Ref<Fading> SceneFading;      ///< Cleared at the end.

    Event<FullScreenMovie&> Begin;
    Event<FullScreenMovie&> End;

    bool IsPlaying() const { return m_MovieTW.IsEnabled(); }
    /// Null while it is idle.
    const std::shared_ptr<Texture>& CurrentlyPlaying() const { return m_Picture->Texture; }
    /// Shows the texture, which the caller keeps up to date, for so many seconds of game time.
    void Play(std::shared_ptr<Texture> picture, float length);
    /// Fades out and ends, as Escape does.
    void Stop();

    void OnGui() override;

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Update() override;

    virtual void OnBegin() { Begin.Raise(*this); }
    virtual void OnEnd() { End.Raise(*this); }
    virtual bool Escape() const;

private:
    bool IsIdle() const { return !m_MovieTW.IsEnabled() && !m_EndTW.IsEnabled(); }
    void Finish();

    Frame m_Frame{"MovieFrame"};
    std::shared_ptr<Image> m_Picture = std::make_shared<Image>();
    Ref<Fading> m_Fading;
    TimeWatch m_MovieTW;
    TimeWatch m_EndTW;
    bool m_WasCutScene = false;
};

}  // namespace Thalor::Framework::GUI
