#pragma once

#include "engine/animation/Model.h"
#include "engine/platform/Assets.h"
#include "support/EngineTest.h"

namespace Thalor {

/// Notes the clip events that its object is sent.
class EventDiary : public Component {
public:
    std::vector<std::string> Entries;

private:
    void FootStep(int side) { Entries.push_back(side < 0 ? "Left" : "Right"); }
    void Shoot() { Entries.push_back("Shoot"); }
    void EndShoot() { Entries.push_back("EndShoot"); }

    void Expose(Exposed& members) override
    {
        members.Method("FootStep", this, &EventDiary::FootStep);
        members.Method("Shoot", this, &EventDiary::Shoot);
        members.Method("EndShoot", this, &EventDiary::EndShoot);
    }
};

/// An object that wears the test model. Each of its clips lasts a second: "Idle" holds the hips at (0, 1, 0); "Move"
/// swings them out to x = 1 and back, with a footstep at 0 and 0.5; "Strike" holds them at y = 2 and turns the spine by
/// 60 degrees, with "Shoot" at 0.25 and "EndShoot" at 1.
class PuppetTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    PuppetTest() { PuppetModel->Instantiate(Puppet); }

    Transform& Bone(std::string_view name) { return Puppet.RequireDescendant(name).GetTransform(); }
    Vector3 Hips() { return Bone("Hips").LocalPosition(); }
    float SpineYaw() { return Math::DeltaAngle(0, Bone("Spine").LocalEulerAngles().y); }

    std::shared_ptr<Model> PuppetModel = Assets::Load<Model>(TestData("puppet.glb"));
    SceneObject& Puppet = SceneObject::Create("Wearer");
    Texts& Diary = Puppet.Add<EventDiary>().Entries;
};

}  // namespace Thalor
