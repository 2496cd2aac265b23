#include "content/battle/Arms.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/animation/StateMachine.h"
#include "engine/platform/Assets.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/battle/player/ArmsController.h"
#include "game/enemies/animation/ArmsAnimatorManager.h"

namespace Thalor::Content {

using Game::ArmsController;

namespace {

constexpr Color BloodTint = Color::Hex(0xD04838);

std::shared_ptr<StateMachine> ArmsMachine(std::shared_ptr<const Model> model)
{
    constexpr float ReachTime = 0.5f;
    auto machine = std::make_shared<StateMachine>(std::move(model));
    const auto hold = machine->Int("In");
    const auto run = machine->Bool("Run");
    const auto dead = machine->Bool("Dead");

    auto& arms = machine->AddLayer("Base");
    arms.AnyTo(arms.AddState("Idle")).When(!dead, !run, hold == ArmsController::Away).Over(0.3f);
    arms.AnyTo(arms.AddState("Run")).When(!dead, run);
    arms.AnyTo(arms.AddState("Hold")).When(!dead, !run, hold == ArmsController::OnGun).Over(ReachTime);
    arms.AnyTo(arms.AddState("HoldHandle")).When(!dead, !run, hold == ArmsController::OnHandle).Over(ReachTime);
    arms.AnyTo(arms.AddState("Death")).When(dead);
    return machine;
}

}  // namespace

void BuildArms(SceneObject& arms)
{
    const auto model = Assets::Load<Model>("models/weapons/Arms.glb");
    model->Instantiate(arms);
    arms.Add<Animator>().SetMachine(ArmsMachine(model));
    arms.Add<Game::ArmsAnimatorManager>();

    // There is no body between the shoulders, which a shadow would give away.
    SkinnedMeshRenderer& skin = *arms.GetInChildren<SkinnedMeshRenderer>();
    skin.CastShadows = false;

    auto& controller = arms.Add<ArmsController>();
    controller.Camera = arms.RequireDescendant("Camera").GetTransform();
    controller.RightHand = arms.RequireDescendant("RightHand").GetTransform();
    controller.Bloody = std::make_shared<Material>(*skin.SharedMaterial());
    controller.Bloody->SetColor(BloodTint);
}

}  // namespace Thalor::Content
