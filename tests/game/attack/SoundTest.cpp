#include "StandIns.h"
#include "content/audio/Music.h"
#include "framework/audio/AudioController.h"
#include "game/audio/AudioControllerSoundVolume.h"
#include "game/audio/EnemySound.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/audio/GameMusicPlayerOld.h"
#include "game/audio/GameSounds.h"
#include "game/audio/MainMenuMusic.h"
#include "game/audio/Playback.h"
#include "game/audio/PlayerSound.h"
#include "support/GameTest.h"
#include "support/TestSounds.h"

namespace Thalor::Game {
namespace {

using Framework::HitType;
using Framework::Audio::AudioController;

class GameSoundTest : public GameTest {
protected:
    /// Sounds are told apart by their length, in tenths of a second.
    static AudioClips Lasting(int tenths) { return {LevelClip(0.2f, tenths / 10.0)}; }

    // The wait ends when the source falls silent, and the elapsed time is rounded to tenths, so a
    // clip from Lasting(3) gives 3. A speaker that plays nothing gives 0, which is how the tests
    // show that a sound was held back.
    int Listen(const Component& speaker)
    {
        const double start = Time::Now();
        RunUntil([&] { return !speaker.GetObject().Require<AudioSource>().IsPlaying(); });
        return Math::RoundToInt((Time::Now() - start) * 10);
    }

    // The state is matched by the start of its name, so "Loop" also accepts "Loop_LOOP".
    bool Reaches(const AudioController& music, std::string_view state, double seconds = 5)
    {
        return RunUntil([&] { return music.CurrentState()->Name.starts_with(state); }, seconds);
    }
};

TEST_F(GameSoundTest, AnEnemyCriesOnceASecondAndNeverWhileSilencedOrDead)
{
    const Dummy& enemy = SpawnMortal([](SceneObject& object) {
        object.Add<AudioSource>();
        auto& voice = object.Add<EnemySound>();
        voice.SmallPains = Lasting(1);
        voice.Pains = Lasting(2);
        voice.Deads = Lasting(3);
        voice.Angries = Lasting(4);
    });
    // Both blows fall at the same moment. The bullet starts the small cry of 1 tenth, and the
    // explosion, which would give 2, is dropped because the enemy has just cried. After a second
    // the same explosion is heard.
    Hit(enemy, 1);
    Hit(enemy, 1, HitType::Explosion);
    EXPECT_EQ(Listen(enemy), 1);
    RunSeconds(1);
    Hit(enemy, 1, HitType::Explosion);
    EXPECT_EQ(Listen(enemy), 2);

    // Killing the whole crowd leaves the enemies silenced, so the death message plays nothing
    // until the flag is cleared by hand.
    ActorManager::KillAllEnemies(true);
    enemy.GetObject().Send("DeadSound");
    EXPECT_EQ(Listen(enemy), 0);
    EnemySound::Silent = false;
    // The enemy is dead by now, so the angry cry of 4 tenths is refused and the death cry of 3 is
    // what sounds.
    enemy.GetObject().Send("AngrySound");
    enemy.GetObject().Send("DeadSound");
    EXPECT_EQ(Listen(enemy), 3);
}

TEST_F(GameSoundTest, ThePlayerCriesByTheWeightOfTheBlowAndAlwaysAtDeath)
{
    const auto& player = SpawnMortal<Defender>([](SceneObject& object) {
        object.Add<AudioSource>();
        object.Add<PlayerSoundEvents>();
        auto& voice = object.Add<PlayerSound>();
        voice.SmallPains = Lasting(1);
        voice.MediumPains = Lasting(2);
        voice.BigPains = Lasting(3);
        voice.Deads = Lasting(4);
    });
    int expected = 0;
    // The three blows should give clips of 1, 2 and 3 tenths. The heavy blow that follows at once
    // in every round would give 3, so hearing 1 and 2 in the first rounds shows that a second cry
    // does not replace the first.
    for (HitType blow : {HitType::Bullet, HitType::Hit1 | HitType::Hit2, HitType::Hit2}) {
        RunSeconds(2);
        Hit(player, 1, blow);
        Hit(player, 1, HitType::Hit2);
        EXPECT_EQ(Listen(player), ++expected);
    }
    // No pause is left after the last cry, since death must be heard without waiting for the gap
    // between pains.
    Kill(player);
    EXPECT_EQ(Listen(player), 4);
}

TEST_F(GameSoundTest, CallsAndHeadShotsDoNotPileUp)
{
    SceneObject::Create("Audio", Content::BuildBattleAudio);
    auto& calls = *Scenes::FindFirst<AttackSoundManager>();
    auto& sounds = *Scenes::FindFirst<GameSounds>();
    // The second call comes while the first still sounds. Hearing 2 tenths, not 5 or 7, means it
    // was neither swapped in nor queued.
    for (int tenths : {2, 5}) {
        calls.Clips = Lasting(tenths);
        AttackSoundManager::Play({});
    }
    EXPECT_EQ(Listen(calls), 2);
    sounds.HeadShot = Lasting(2);
    // The second shot is fired after the first sound has ended and is still mute, so a pause is
    // kept between them beyond the clip itself.
    for (int heard : {2, 0}) {
        GameSounds::PlayHeadShot();
        EXPECT_EQ(Listen(sounds), heard);
    }
}

TEST_F(GameSoundTest, EachAttackGetsAFreshTrackOfTheThemeWhichLoopsAndEnds)
{
    SceneObject::Create("Audio", Content::BuildBattleAudio);
    RunFrames();
    // This reference reads as empty once its object is gone. In the second round it must be empty
    // after Play and a frame, which proves the old track was removed and not reused.
    Ref<AudioController> previous;
    for (int attack = 0; attack < 2; ++attack) {
        GameMusicPlayer::Instance()->Play();
        RunFrames();
        EXPECT_FALSE(previous);
        AudioController& music = *(previous = Scenes::FindFirst<AudioController>());
        EXPECT_EQ(music.GetObject().Name, GameMusicPlayer::InfernalSelected ? "Embers" : "Caravan");
        // The first round waits for the loop, and the second stops during the lead-in, so the
        // ending is shown to be reachable from both.
        ASSERT_TRUE(Reaches(music, attack == 0 ? "Loop_LOOP" : "LeadIn", 45));
        RunFrames(5);
        EXPECT_TRUE(music.CurrentState()->IsPlaying());
        GameMusicPlayer::Instance()->Stop();
        EXPECT_TRUE(Reaches(music, "Ending", 3.5));
    }
}

TEST_F(GameSoundTest, TheMenuTakesUpTheThemeOfTheLastBattle)
{
    GameMusicPlayer::InfernalSelected = true;
    SceneObject::Create("Menu", Content::BuildMenuMusic);
    const auto& music = Scenes::FindObject("Dusk")->Require<AudioController>();
    EXPECT_TRUE(Reaches(music, "Loop"));
    MainMenuMusic::Instance()->End();
    EXPECT_TRUE(Reaches(music, "Silence", 1));
}

TEST_F(GameSoundTest, TheOpeningMusicFollowsItsCuesAtOnceAndFades)
{
    auto& music = SceneObject::Create("Intro", Content::BuildIntroMusic).Require<AudioController>();
    music.GetObject().Require<AudioControllerSoundVolume>().SetVolume(0.2f, 1);
    // The three rounds run for at least 1.5 seconds together, longer than the fade of one second,
    // so the volume can be compared exactly at the end.
    for (const auto& [cue, state] : {std::pair{"Start", "LeadIn"}, {"Slow", "SlowLoop"}, {"End", "Ending"}}) {
        Playback::Set(music, cue);
        EXPECT_TRUE(Reaches(music, state, 0.6)) << cue;
        RunSeconds(0.5);
    }
    EXPECT_FLOAT_EQ(music.VolumeFactor, 0.2f);
}

TEST_F(GameSoundTest, TheSelfDrivenMusicTurnsIntenseWithACrowdAndEndsAfterTheLastDeath)
{
    SceneObject& object = SceneObject::Create("Music", [](SceneObject& music) {
        // The controller gets triggers but no states, so the test reads the driver's decisions
        // directly from the triggers.
        music.Add<AudioController>().Triggers = {"Start", "End", "Low", "High"};
        auto& driver = music.Add<GameMusicPlayerOld>();
        driver.Auto = true;
        driver.HighEnemyCount = 3;
        driver.LowEnemyCount = 2;
    });
    const auto isSet = [&](const char* name) {
        // Two frames pass before the trigger is read, which gives the driver time to act on the
        // latest change.
        return RunFrames(2), object.Require<AudioController>()[name]->IsActive();
    };
    const std::array enemies{&SpawnMortal(), &SpawnMortal(), &SpawnMortal()};
    EXPECT_TRUE(isSet("Start") && !isSet("High"));
    // Three enemies at the starting distance of 50 did not count as a crowd. At 10 the same three
    // meet HighEnemyCount.
    for (Dummy* enemy : enemies)
        enemy->Distance = 10;
    EXPECT_TRUE(isSet("High"));
    // Two enemies remain, which equals LowEnemyCount, and that is not yet few enough. "Low" is
    // expected once the rest are dead, and "End" some time after it.
    Kill(*enemies[0]);
    EXPECT_FALSE(isSet("Low"));
    ActorManager::KillAllEnemies(true);
    EXPECT_TRUE(isSet("Low") && !isSet("End"));
    EXPECT_TRUE(RunUntil([&] { return isSet("End"); }));
}

}  // namespace
}  // namespace Thalor::Game
