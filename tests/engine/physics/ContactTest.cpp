/*
 * Checks which contact messages colliders and bodies receive, and in what order. Record puts a
 * Recorder on the object of a collider or body; its callbacks add one mark each to a string, which
 * the test compares after running some frames. Solid contacts and trigger volumes use different
 * marks, so a wrong kind of message shows as well.
 */
#include "engine/physics/Collision.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor {
namespace {

/// Writes collisions as "(-)" and trigger overlaps as "[=]", with one mark for any run of stays.
class Recorder : public Component {
public:
    std::string History;
    // Stays as the first collision filled it, so a later bounce cannot replace the point and
    // normal under test.
    Collision First;
    bool LeavesOnContact = false;

    void OnCollisionEnter(const Collision& collision) override
    {
        if (!First.Other)
            First = collision;
        Note('(');
    }
    void OnCollisionStay(const Collision&) override { Note('-'); }
    void OnCollisionExit(const Collision&) override { Note(')'); }
    void OnTriggerEnter(Collider&) override { Note('['); }
    void OnTriggerStay(Collider&) override { Note('='); }
    void OnTriggerExit(Collider&) override { Note(']'); }

private:
    void Note(char mark)
    {
        // Frames that pass in contact are not counted: enter, stay, stay, exit gives "(-)". Enter
        // and exit marks are added even when repeated, so a doubled message is seen.
        if ((mark != '-' && mark != '=') || !History.ends_with(mark))
            History += mark;
        // The object is switched off inside the callback itself, after the mark is written.
        if (LeavesOnContact)
            GetObject().SetActive(false);
    }
};

class ContactTest : public EngineTest {
protected:
    static Recorder& Record(const Component& component) { return component.GetObject().Add<Recorder>(); }

    static Collider& MakeVolume(Vector3 position, Vector3 size = Vector3(2))
    {
        Collider& volume = MakeBox(position, size);
        volume.SetTrigger(true);
        return volume;
    }
};

TEST_F(ContactTest, BothSidesHearACollisionBeginStayAndEnd)
{
    Collider& floor = MakeFloor();
    // The ball starts 0.1 above the floor, so the contact begins only after both recorders are in
    // place.
    Rigidbody& ball = MakeBall({2, 0.6f, 3});
    Recorder& onFloor = Record(floor);
    Recorder& onBall = Record(ball);
    RunSeconds(3);
    ball.AddForce({0, 10, 0}, ForceMode::Impulse);
    // Short enough that the ball, thrown up at 10, has not come down for a second contact.
    RunSeconds(0.3);

    EXPECT_EQ(onBall.History, "(-)");
    EXPECT_EQ(onFloor.History, "(-)");
    EXPECT_EQ(onBall.First.Other, &floor);
    EXPECT_TRUE(IsNear(onBall.First.Point, {2, 0, 3}, 0.05f));
    // Each side is given the normal that points towards itself.
    EXPECT_TRUE(IsNear(onBall.First.Normal, Axis::Up));
    EXPECT_TRUE(IsNear(onFloor.First.Normal, -Axis::Up));
}

TEST_F(ContactTest, ABodyHearsForTheCollidersBelowIt)
{
    Collider& floor = MakeFloor();
    SceneObject& hammer = MakeObjectAt({0, 3, 0});
    hammer.AddChild("Handle").Add<BoxCollider>();
    auto& head = hammer.AddChild("Head").Add<SphereCollider>();
    head.SetCenter({0, -1, 0});
    // The ghost hangs lowest and would touch first, were its pair with the floor not ignored. The
    // head must be the one reported, to a recorder on the parent that has no collider itself.
    auto& ghost = hammer.AddChild("Ghost").Add<SphereCollider>();
    ghost.SetCenter({0, -2, 0});
    floor.IgnoreCollision(ghost);
    Recorder& recorder = Record(hammer.Add<Rigidbody>());
    ASSERT_TRUE(RunUntil([&] { return !recorder.History.empty(); }));
    EXPECT_EQ(recorder.First.Own, &head);
}

TEST_F(ContactTest, LayersAndIgnoredPairsPartEvenWhileTouching)
{
    Collider& floor = MakeFloor();
    Rigidbody& byLayer = MakeBall({0, 0.5f, 0});
    Rigidbody& byPair = MakeBall({5, 0.5f, 0});
    Rigidbody& forgiven = MakeBall({10, 0.5f, 0});
    Physics::SetLayersCollide(7, 0, false);
    // Lets the balls come to rest on the floor, so that the changes below part pairs that already
    // touch.
    RunFrames(10);
    byLayer.GetObject().SetLayer(7);
    byPair.GetObject().Require<Collider>().IgnoreCollision(floor);
    forgiven.GetObject().Require<Collider>().IgnoreCollision(floor);
    // Takes the ignoring back from the other side of the pair: the order of the two colliders does
    // not matter.
    floor.IgnoreCollision(forgiven.GetObject().Require<Collider>(), false);
    RunSeconds(1);
    // A second of free fall is about 4.9, well past -2.
    EXPECT_LT(byLayer.GetTransform().Position().y, -2);
    EXPECT_LT(byPair.GetTransform().Position().y, -2);
    EXPECT_GT(forgiven.GetTransform().Position().y, 0.4f);
}

TEST_F(ContactTest, AVolumeNoticesWhatItIsSwitchedOnAround)
{
    Collider& volume = MakeVolume({});
    Recorder& recorder = Record(volume);
    // A disabled component still hears its collider's messages.
    recorder.SetEnabled(false);
    auto& visitor = MakeObjectAt({0, 1.9f, 0}).Add<CapsuleCollider>();
    RunFrames(5);
    EXPECT_EQ(recorder.History, "[=");

    // Off and on with no frame between still starts a new overlap, and the old one gets no end
    // mark.
    volume.GetObject().SetActive(false);
    volume.GetObject().SetActive(true);
    RunFrames(5);
    EXPECT_EQ(recorder.History, "[=[=");

    // The capsule's axis is now 0.4 outside the volume in both x and z, about 0.57 from its
    // upright edge, and that counts as having left.
    visitor.GetTransform().SetPosition({1.4f, 1.9f, 1.4f});
    RunFrames(5);
    EXPECT_EQ(recorder.History, "[=[=]");

    visitor.GetTransform().SetPosition({});
    RunFrames(5);
    // A visitor that is destroyed inside gives no end mark: the history stops at "=".
    visitor.GetObject().Destroy();
    RunFrames(5);
    EXPECT_EQ(recorder.History, "[=[=][=");
}

TEST_F(ContactTest, AVolumeThatComesToListenLaterIsHeard)
{
    Collider& volume = MakeVolume({});
    MakeObjectAt({0, 1.9f, 0}).Add<CapsuleCollider>();
    RunFrames(5);

    // The visitor was inside before anyone listened, yet the newcomer is told of the beginning
    // too.
    Recorder& recorder = Record(volume);
    RunFrames(5);
    EXPECT_EQ(recorder.History, "[=");
}
TEST_F(ContactTest, VolumesThatAreSwitchedOffAndOnKeepListening)
{
    Collider& first = MakeVolume({});
    Collider& second = MakeVolume({10, 0, 0});
    Recorder& firstHeard = Record(first);
    Recorder& secondHeard = Record(second);
    SceneObject& firstVisitor = MakeObjectAt({0, 1.9f, 0});
    firstVisitor.Add<CapsuleCollider>();
    SceneObject& visitor = MakeObjectAt({10, 1.9f, 0});
    visitor.Add<CapsuleCollider>();
    RunFrames(3);

    // The first leaves the list and comes back with no new listener anywhere, while the second takes its place and
    // still hears its visitor leave. A volume that is switched off hears no end.
    first.SetEnabled(false);
    RunFrames(3);
    visitor.GetTransform().SetPosition({10, 9, 0});
    RunFrames(3);
    first.SetEnabled(true);
    RunFrames(3);
    second.SetEnabled(false);
    firstVisitor.GetTransform().SetPosition({0, 9, 0});
    RunFrames(3);
    firstVisitor.GetTransform().SetPosition({0, 1.9f, 0});
    RunFrames(3);
    // The first "[=" has no end because the volume was switched off; the second begins when it is
    // switched on, and ends as the visitor leaves; the third is its return.
    EXPECT_EQ(firstHeard.History, "[=[=][=");
    EXPECT_EQ(secondHeard.History, "[=]");
}

TEST_F(ContactTest, AFastBodyIsNoticedByThinVolumesUpToTheWallThatStopsIt)
{
    Recorder& before = Record(MakeVolume({0, 0, 21}, {5, 5, 0.01f}));
    Recorder& wall = Record(MakeBox({0, 0, 22}, {5, 5, 0.01f}));
    Recorder& behind = Record(MakeVolume({0, 0, 23}, {5, 5, 0.01f}));
    // At 4 a step, the ball would pass all three thin boxes in the single step from z = 20 to 24.
    MakeBall({}, 0.1f).SetVelocity({0, 0, 200});
    RunSeconds(0.2);
    // Entered and left without a stay, since the ball was never inside at the end of a step.
    EXPECT_EQ(before.History, "[]");
    EXPECT_TRUE(wall.History.starts_with('('));
    EXPECT_TRUE(IsNear(wall.First.Normal, Axis::Forward, 0.02f));
    EXPECT_EQ(behind.History, "");
}

TEST_F(ContactTest, WhatLeavesOnItsFirstContactHasNoSecond)
{
    Recorder& leaver = Record(MakeVolume({}));
    leaver.LeavesOnContact = true;
    // Neither box is a trigger, but the leaver is, so the pairs count as overlaps and not as
    // collisions.
    Recorder& first = Record(MakeBox({1, 0, 0}));
    Recorder& second = Record(MakeBox({-1, 0, 0}));
    RunFrames(5);
    EXPECT_EQ(leaver.History, "[");
    // The side that stays active is told of the end, whereas the one that was switched off is not.
    // The second box hears nothing, because the leaver was gone before its turn.
    EXPECT_EQ(first.History, "[]");
    EXPECT_EQ(second.History, "");
}

}  // namespace
}  // namespace Thalor
