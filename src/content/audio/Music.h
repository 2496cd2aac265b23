#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace Thalor::Content {

/// Defines the templates "Music/<Track>" from assets/music/tracks.toml. Throws DataError for a bad entry.
void DefineMusic();

/// The battle's music player, the attack call, the head-shot sound and the wind, as children of the object.
void BuildBattleAudio(SceneObject& audio);
/// Gives the object the opening walk's AudioController ("Start", "Slow", "End") and its AudioControllerSoundVolume.
void BuildIntroMusic(SceneObject& music);
/// Makes the object the MainMenuMusic.
void BuildMenuMusic(SceneObject& music);
/// The whole file of the menu's theme that the menu will play after the last battle.
std::shared_ptr<AudioClip> MenuTheme();

}  // namespace Thalor::Content
