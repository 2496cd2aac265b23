/*
 * Drives tracks and timelines through scripted times and records what they do as short strings.
 * Noting keys and a dial write to one shared string, so the order of effects can be compared as
 * well as their number. The first tests call a track directly through Evaluate, which plays on to
 * a time, and Seek, which jumps there. The later ones run whole timelines frame by frame,
 * including keys that call back into their own timeline.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/Global.h"
#include "framework/sequence/ContinuousTracks.h"
#include "framework/sequence/DiscreteTracks.h"
#include "framework/sequence/Matinee.h"
#include "framework/sequence/PropertyProxies.h"
#include "framework/sequence/SoundTrack.h"
#include "framework/sequence/keys/SignalKeys.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace Thalor::Framework::Sequence {
namespace {

/// Notes what happens to it: its letter when fired, and "<", "." and ">" over a length.
class NotingKey : public EventOrientedKey {
public:
    std::string* Notes = nullptr;
    float Span = 0;

    // A key without a span fires once through FireEvent; any other goes through start, update and
    // finish.
    bool IsSingleExecution() const override { return Span == 0; }
    float Length() const override { return Span; }
    void FireEvent() override { *Notes += Comment; }
    void StartEvent() override { *Notes += "<"; }
    void UpdateEvent(float) override { *Notes += "."; }
    void FinishEvent() override { *Notes += ">"; }
};

/// Notes each digit that is written to it.
class Dial : public Component {
public:
    std::string Notes;
    Color Tint;
    // No test writes this value, so it shows that the level has not been touched.
    float Level = -1;

private:
    // Reading gives a constant, as only the writes matter here.
    int Digit() const { return 0; }
    void SetDigit(int digit) { Notes += std::to_string(digit); }

    // Tracks find members by these names. Digit goes through its setter, so every write is noted
    // even when the value repeats.
    void Expose(Exposed& members) override
    {
        members.Property("Digit", this, &Dial::Digit, &Dial::SetDigit);
        members.Field("Tint", Tint);
        members.Field("Level", Level);
    }
};

class TracksTest : public EngineTest {
protected:
    /// A call of Evaluate or Seek, and what it should note.
    struct Move {
        void (Track::*Call)(float);
        float Time;
        const char* Notes;
    };
    static constexpr auto Step = &Track::Evaluate;
    static constexpr auto Jump = &Track::Seek;

    // Sorts the keys, then makes the moves in order on the same track, so each one depends on
    // where the last ended. The notes are cleared before every move, and a failure names the index
    // of the move.
    void Expect(Track& track, std::initializer_list<Move> moves)
    {
        track.SortKeys();
        for (const Move& move : moves) {
            Notes.clear();
            (track.*move.Call)(move.Time);
            EXPECT_EQ(Notes, move.Notes) << "move " << &move - moves.begin();
        }
    }

    void AddNote(EventTrack& track, float time, std::string letter, float span = 0)
    {
        auto& key = track.AddKey<NotingKey>(time);
        key.Notes = &Notes;
        key.Comment = std::move(letter);
        key.Span = span;
    }

    template <class T>
    T& Drive(std::string name)
    {
        auto& track = Root.Add<T>();
        track.Component = Target;
        track.PropertyName = std::move(name);
        return track;
    }

    /// Lets a key call the timeline that it is in.
    SendMessage& AddCall(EventTrack& track, float time, std::string method, SendMessageParameter parameter)
    {
        auto& key = track.AddKey<SendMessage>(time);
        key.Receiver = Root;
        key.FunctionName = std::move(method);
        key.ParameterType = parameter;
        return key;
    }

    SceneObject& Root = SceneObject::Create("Timeline");
    EventTrack& Events = Root.Add<EventTrack>();
    Dial& Target = Spawn<Dial>();
    // Refers to the dial's own string, so Target must be declared before it.
    std::string& Notes = Target.Notes;
};

TEST_F(TracksTest, KeysFireGoingForwardAndAreArmedAgainByGoingBack)
{
    AddNote(Events, 4, "", 2);
    AddNote(Events, 1.5f, "c");
    AddNote(Events, 0, "a");
    AddNote(Events, 1, "b");
    // Evaluating the same time twice re-arms the key there, which is why "c" sounds again at 2.
    // After a jump to exactly 1, the key at 1 is still to come and fires on the next step. The key
    // at 4 lasts until 6: one step over all of it gives a start and a finish without an update,
    // while a jump into its middle leaves it unstarted, so no finish follows.
    Expect(Events, {{Step, 1, "ab"},
                    {Step, 1.5f, "c"},
                    {Step, 1.5f, ""},
                    {Step, 2, "c"},
                    {Step, 1.2f, ""},
                    {Step, 2, "c"},
                    {Jump, 1, ""},
                    {Step, 1.1f, "b"},
                    {Jump, 1.6f, ""},
                    {Step, 4, "<"},
                    {Step, 5, "."},
                    {Step, 4.5f, ""},
                    {Step, 6, ">"},
                    {Jump, 3, ""},
                    {Step, 9, "<>"},
                    {Jump, 3, ""},
                    {Step, 5, "<."},
                    {Jump, 5.5f, ""},
                    {Step, 9, ""}});
    // The last key starts at 4, and only the bounds add its length of 2.
    EXPECT_EQ(Events.MaxTime(), 4);
    EXPECT_EQ(Events.GetTimeBounds(), (TimeBounds{0, 6}));
}

TEST_F(TracksTest, ADiscreteTrackWritesTheKeysItPassesAndEndsOnTheOneInForce)
{
    auto& track = Drive<IntegerTrack>("Digit");
    track.Keys = {{3, 3}, {1, 1}, {2, 2}};
    // Going forward writes each key passed, so 0.5 to 2.5 gives "12". Going back from 4 to 2.5
    // writes the 3 that is passed and then the 2 that is in force again. Evaluating one time twice
    // repeats the value in force, and a jump writes only that one, or nothing before the first
    // key.
    Expect(track, {{Step, 0, ""},
                   {Step, 0.5f, ""},
                   {Step, 2.5f, "12"},
                   {Step, 2.6f, ""},
                   {Step, 2.6f, "2"},
                   {Step, 4, "3"},
                   {Step, 2.5f, "32"},
                   {Step, 2, "2"},
                   {Step, 0.5f, "1"},
                   {Jump, 2, "2"},
                   {Jump, 0.5f, ""},
                   {Step, 9, "123"}});
    EXPECT_EQ(track.GetTimeBounds(), (TimeBounds{0, 3}));
}

TEST_F(TracksTest, ColoursBlendTowardsTheNextKeyEvenWhenItHasTheSameTime)
{
    auto& track = Drive<ColorTrack>("Tint");
    track.Keys = {{0, Color::Black}, {2, Color::White}, {3, Color::Red}, {3, Color::Blue}};
    track.Seek(0.5f);
    // A quarter of the way from black at 0 to white at 2.
    EXPECT_EQ(Target.Tint, (Color{0.25f, 0.25f, 0.25f, 1}));
    track.Evaluate(1);
    EXPECT_EQ(Target.Tint.R, 0.25f);
    track.Evaluate(3);
    // Red and blue share the time 3, so there is no interval to blend over, and the later key
    // wins.
    EXPECT_EQ(track.GetValue(), Color::Blue);

    const auto shared = Material::Lit(Color::Green);
    auto& renderer = Root.Add<MeshRenderer>();
    renderer.SetMaterial(shared);
    track.Component = Root.Add<MaterialProxy>();
    track.PropertyName = "Color";
    track.Seek(0);
    EXPECT_EQ(renderer.SharedMaterial()->GetColor(), Color::Black);
    // The proxy gives the renderer a material of its own, and the shared one, which other
    // renderers may use, keeps its colour.
    EXPECT_EQ(shared->GetColor(), Color::Green);
}

TEST_F(TracksTest, CurvesWriteOnlyWithinTheirRange)
{
    auto& track = Drive<FloatTrack>("Level");
    track.Curve = AnimationCurve::Linear({{1, 10}, {3, 30}});
    track.SortKeys();
    // Outside 1 to 3 nothing is written: 0.9 leaves the initial -1, and 3.1 leaves the 20 from the
    // step before. That is why 3.1 comes ahead of 3.
    for (const auto& [time, level] : {std::pair(0.9f, -1), {1, 10}, {2, 20}, {3.1f, 20}, {3, 30}}) {
        track.Evaluate(time);
        EXPECT_FLOAT_EQ(Target.Level, float(level)) << time;
    }
    EXPECT_EQ(track.GetTimeBounds(), (TimeBounds{1, 3}));

    auto& turn = Drive<QuaternionTrack>("Rotation");
    turn.Component = Root.Add<TransformProxy>();
    turn.CurveY = {{0, 90}, {1, 90}};
    // Four zeros are no rotation at all, and rolling back to them must give the identity.
    turn.DefaultValue = {0, 0, 0, 0};
    turn.SortKeys();
    turn.Seek(0.5f);
    EXPECT_TRUE(IsNear(Root.GetTransform().Forward(), Axis::Right));
    turn.Rollback();
    EXPECT_EQ(Root.GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(TracksTest, AMemberThatIsMissingOrOfAnotherTypeIsAWarningAndAGoneComponentIsNot)
{
    for (const std::string name : {"Levle", "Level"}) {
        auto& track = Drive<BooleanTrack>(name);
        track.SetValue(true);
        EXPECT_FALSE(track.GetValue());
        // Writing and reading each warn once, both for the misspelt name and for a float member
        // driven by a boolean track.
        EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid property :" + name), 2);
    }
    auto& track = Drive<FloatTrack>("Level");
    EXPECT_EQ(track.GetValue(), -1);
    Target.GetObject().Destroy();
    // The object is gone only after a frame has run.
    RunFrames(1);
    track.SetValue(1);
    EXPECT_FALSE(track.GetValue());
    EXPECT_EQ(Logs.Take(LogType::Warning), 0);
}

TEST_F(TracksTest, AKeyOfTheWrongFamilyIsAnError)
{
    auto& sound = Root.Add<SoundTrack>();
    sound.AddKey<LogMessage>(0);
    sound.Evaluate(1);
    // The key's family is checked while the track runs, not when the key is added, and the message
    // names the family that was expected.
    EXPECT_EQ(Logs.Take(LogType::Exception, "SoundKey"), 1);
}

TEST_F(TracksTest, TheTimelineFiresItsLastKeyAndStopsAStepLater)
{
    AddNote(Events, 5, "z");
    auto& timeline = Root.Add<Matinee>();
    timeline.PlaybackChanged.Add([this](Matinee& changed) { Notes += changed.IsPlaying() ? "+" : "-"; });
    // Neither call changes anything on a timeline that is not playing, so no note may come from
    // them.
    timeline.Pause();
    timeline.Stop(false);
    timeline.Seek(7);
    EXPECT_EQ(timeline.PlaybackTime(), 5);
    timeline.Seek(4.99f);
    timeline.Play();
    timeline.Play();
    // This frame takes the time from 4.99 past 5 and fires the last key. The stop waits for the
    // next frame, so that key is not lost.
    RunFrames(1);
    EXPECT_EQ(Notes, "+z");
    RunFrames(1);
    EXPECT_EQ(Notes, "+z-");
    EXPECT_FALSE(timeline.IsEnabled());

    timeline.Loop = true;
    timeline.Speed = -3;
    timeline.Seek(-1);
    timeline.Play();
    RunFrames(1);
    // The seek to -1 is held at 0. One frame at speed -3 goes back 3/60 = 0.05, which wraps round
    // to 5 - 0.05.
    EXPECT_FLOAT_EQ(timeline.PlaybackTime(), 4.95f);
    EXPECT_EQ(Notes, "+z-+");
}

TEST_F(TracksTest, ARealTimeTimelineIgnoresTheTimeScaleButNotAPause)
{
    auto& timeline = Root.Add<Matinee>();
    timeline.RealTime = true;
    timeline.Cutscene = false;
    // Set beforehand to show that starting a timeline that is no cutscene clears the flag.
    Global::CutSceneEnable = true;
    Time::SetScale(0);
    timeline.Play();
    EXPECT_FALSE(Global::CutSceneEnable);
    RunFrames(30);
    Global::IsGamePaused = true;
    RunFrames(30);
    Global::IsGamePaused = false;
    timeline.Pause();
    RunFrames(30);
    timeline.Play();
    RunFrames(30);
    // Only the first and last 30 frames count, half a second each. The game's pause and the
    // timeline's own pause each take out 30.
    EXPECT_NEAR(timeline.PlaybackTime(), 1, 1e-3f);
}

TEST_F(TracksTest, AKeyMaySeekPauseAndStopItsOwnTimeline)
{
    // Added after Events, so at equal times its keys come after the calls made there. A pause or a
    // stop must therefore hold them back within the same frame.
    auto& later = Root.Add<EventTrack>();
    // The jump to 2 passes over the key at 1 but still fires the one at exactly 2.
    AddCall(Events, 0.11f, "Seek", SendMessageParameter::Float).FloatParameter = 2;
    AddNote(Events, 1, "jumped over");
    AddNote(Events, 2, "a");
    AddCall(Events, 2.21f, "Pause", SendMessageParameter::None);
    AddNote(later, 2.21f, "b");
    AddCall(Events, 2.41f, "Stop", SendMessageParameter::Bool);
    AddNote(later, 2.41f, "after the stop");
    auto& timeline = Root.Add<Matinee>();

    timeline.Play();
    RunSeconds(1);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_EQ(Notes, "a");
    timeline.Play();
    RunSeconds(1);
    EXPECT_FALSE(timeline.IsPlaying());
    // The held "b" sounds once playing resumes, and the note at the time of the stop never does.
    EXPECT_EQ(Notes, "ab");
}

TEST_F(TracksTest, AnEditorsPreviewSeesNewTracksFiresNoEventsAndNeverStops)
{
    EXPECT_EQ(Spawn<Matinee>().GetTimeBounds(), (TimeBounds{0, 1}));
    AddNote(Events, 0.05f, "a");
    auto& timeline = Root.Add<Matinee>();
    Drive<FloatTrack>("Level").Curve = {{-1, 0}, {0.5f, 1}};
    timeline.CalEndTime();
    // The new track is not seen yet, or its curve would set the end at 0.5. The only known key, at
    // 0.05, gives an end of 0.1.
    EXPECT_EQ(timeline.EndTime, 0.1f);

    IsEditorPreview = true;
    // In a preview the tracks are looked up afresh, and the curve from -1 to 0.5 now sets the
    // bounds.
    EXPECT_EQ(timeline.GetTimeBounds(), (TimeBounds{-1, 0.5f}));
    timeline.Play();
    RunSeconds(0.5);
    // Half a second is well past the end of 0.1, yet the preview plays on.
    EXPECT_TRUE(timeline.IsPlaying());
    EXPECT_EQ(Notes, "");
}

}  // namespace
}  // namespace Thalor::Framework::Sequence
