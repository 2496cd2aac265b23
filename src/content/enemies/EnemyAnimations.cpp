/*
 * Builds the graphs of states, transitions and hooks that drive the enemies' animators. Walkers
 * share a base: Walker's constructor lays down standing, walking, dying and flinching, and for
 * kinds other than the giant being thrown, and then a function for the kind adds its attacks to
 * the same machine. The two flyers have graphs of their own. AnimationsOf keeps one finished
 * machine per type and hands it out as const, so what differs between two fighters of a type has
 * to live in their animators' parameters. ParadeOf builds a small machine of one state at each
 * call.
 */
#include "content/enemies/EnemyAnimations.h"

#include "content/enemies/EnemyBody.h"
#include "framework/core/health/Health.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/audio/EnemySound.h"
#include "game/enemies/animation/StateHooks.h"
#include "game/enemies/kinds/GiantController.h"
#include "game/enemies/kinds/HyenaController.h"
#include "game/enemies/kinds/SoldierController.h"

namespace Thalor::Content::Enemies {
namespace {

using namespace Game;
using State = StateMachine::State;
using Clip = std::shared_ptr<const AnimationClip>;

constexpr float Standing = 0.1f;  ///< "Speed" is below this while a walker stands.
constexpr float Snap = 0.06f;     ///< Seconds of a cross-fade that must look sudden.
constexpr float Glide = 0.5f;     ///< Seconds of a flyer's cross-fade.

// The key is the type alone. The pace given in the call that builds a machine is therefore the one
// that stays, and a later call with another pace gets the same machine back.
RunWide<std::map<EnemyType, std::shared_ptr<const StateMachine>>> s_Machines;

// Works on a copy, because the clip is shared with the model and other states may play it without
// the event. The events must already be sorted by time. With events at 0.2 and 0.5, a new one at
// 0.2 lands between them, after the one it ties with.
Clip WithEvent(const Clip& clip, const AnimationEvent& event)
{
    auto copy = std::make_shared<AnimationClip>(*clip);
    copy->Events.insert(std::ranges::upper_bound(copy->Events, event.Time, {}, &AnimationEvent::Time), event);
    return copy;
}

/// Cues the sound of the weapon where the clip switches that on, or else at its start.
Clip WithEffort(const Clip& clip)
{
    // If the clip has several such events the first one counts. Since ties go last, the sound
    // comes just after the weapon is switched on.
    const auto strike = std::ranges::find(clip->Events, "EnableWP", &AnimationEvent::Name);
    return WithEvent(clip, {strike != clip->Events.end() ? strike->Time : 0, "CustomSound", 0});
}

/// To EnemyFootStep a wing beat is a step that raises no dust.
Clip WithWingBeat(const Clip& clip)
{
    // One beat for each pass of the clip, a quarter of the way in: at 0.3 s in a clip of 1.2 s.
    return WithEvent(clip, {clip->Length / 4, "FootStep", 0});
}

// Runs on leaving an attack. Death, a throw or a stagger can end the clip before it reaches an
// event that would switch the weapon off, and the weapon would then go on hurting the player.
void PutWeaponAway(Animator& animator)
{
    animator.GetObject().Send("DisableWP");
}

/// A body that a blast kills never reaches the death clip that would give its cry.
void CryIfDead(Animator& animator)
{
    // The living are thrown too and get up again, so a throw alone is no reason to cry.
    if (animator.GetObject().Require<Framework::Health>().IsDead())
        animator.GetObject().Require<EnemySound>().DeadSound();
}

/// The parameters and states that all walkers have; each kind adds its ways of attacking.
struct Walker {
    Walker(StateMachine& machine, EnemyType type, float pace);

    /// A state in which it stays where it is.
    State& AddStill(std::string_view name, Clip clip = nullptr);
    /// One that it can start while it stands or walks, and that ends standing.
    template <class... Conditions>
    State& AddAct(std::string_view name, Clip clip, const Conditions&... conditions)
    {
        // The act has one way out of its own, at its end. Whatever else may interrupt it, such as
        // death, comes from the layer's AnyTo transitions or is added by the caller to the state
        // returned.
        State& act = AddStill(name, std::move(clip));
        Idle.To(act).When(conditions...);
        Move.To(act).When(conditions...);
        act.To(Idle).AtEnd();
        return act;
    }
    /// "Attack1" and so on, chosen by "AttackType".
    std::vector<State*> AddStrikes(int count);
    void AddDeaths();
    void AddThrows();
    void AddFlinches(std::string topBone, float weight);

    // Members are initialised in the order in which they stand here. Idle and Move are made by
    // calls that already use Clips and Base, so those must stay above them, and Machine above
    // everything that adds to it.
    StateMachine& Machine;
    const Kind Body;
    const std::shared_ptr<Model> Clips;
    const StateMachine::FloatParameter Speed = Machine.Float("Speed");
    const StateMachine::TriggerParameter Attack = Machine.Trigger("Attack");
    const StateMachine::TriggerParameter Die = Machine.Trigger("Die");
    const StateMachine::IntParameter DeadType = Machine.Int("DeadType");
    const StateMachine::TriggerParameter ThrowFront = Machine.Trigger("ThrowFront");
    const StateMachine::TriggerParameter ThrowBack = Machine.Trigger("ThrowBack");
    // -1 means no hit: the flinches count from 0, and the way back to calm asks for a value below
    // 0.
    const StateMachine::IntParameter BulletHit = Machine.Int("BulletHit", -1);
    StateMachine::Layer& Base = Machine.AddLayer("Base");
    State& Idle = AddStill("Idle");
    State& Move = Base.AddState("Move").Hook<WalkerState>(true);
};

Walker::Walker(StateMachine& machine, EnemyType type, float pace)
    : Machine(machine), Body(KindOf(type)), Clips(ModelOf(type))
{
    Move.AtSpeed(pace);
    // The two tests leave out the threshold itself, so at a speed of exactly 0.1 the walker stays
    // in the state it is in.
    Idle.To(Move).When(Speed > Standing);
    Move.To(Idle).When(Speed < Standing).Over(0.2f);
    AddDeaths();
    // A giant still has the two throw triggers, but no state listens to them, so setting one moves
    // nothing.
    if (Body != Kind::Giant)
        AddThrows();
    // The bone is the top of the part that flinches. A giant's flinch is blended in at 0.3 of its
    // full weight, so hits barely shake him.
    AddFlinches(Body == Kind::Hyena ? "Neck" : "Spine", Body == Kind::Giant ? 0.3f : 1);
}

// Without a clip of its own the state plays the model's clip of the same name, so renaming such a
// state means renaming the clip in the models as well.
State& Walker::AddStill(std::string_view name, Clip clip)
{
    return Base.AddState(name, clip ? std::move(clip) : Clips->Clip(name)).Hook<WalkerState>(false);
}

std::vector<State*> Walker::AddStrikes(int count)
{
    const auto attackType = Machine.Int("AttackType");
    std::vector<State*> strikes;
    // Counts from 1, unlike deaths and flinches. With a count of 2, "AttackType" 1 starts
    // "Attack1" and 2 starts "Attack2", while 0 or 3 starts nothing.
    for (int type = 1; type <= count; ++type) {
        const std::string name = fmt::format("Attack{}", type);
        strikes.push_back(&AddAct(name, WithEffort(Clips->Clip(name)), Attack, attackType == type));
        strikes.back()->OnExit(PutWeaponAway);
    }
    return strikes;
}

void Walker::AddDeaths()
{
    // "DeadType" picks "Death0" to "Death2", and a value outside that range matches no state. The
    // deaths get no transition out, so the body stays down.
    for (int type = 0; type < DeathClips; ++type)
        Base.AnyTo(AddStill(fmt::format("Death{}", type))).When(Die, DeadType == type).Over(0.1f);
}

/// The ragdoll takes over from a throw, and itself starts the state that gets up.
void Walker::AddThrows()
{
    // The thrown states have no transition out either: without a ragdoller to start one of the two
    // states below, the walker would stay in the throw.
    for (const auto& [name, trigger] : {std::pair{"ThrowFront", ThrowFront}, {"ThrowBack", ThrowBack}}) {
        State& thrown = AddStill(name);
        Base.AnyTo(thrown).When(trigger).Over(Snap);
        if (Body != Kind::Wizard)
            thrown.OnEnter(CryIfDead);
    }

    // A man who sits up from his back faces his feet; a hyena lies on one flank or the other.
    const float fromBack = Body == Kind::Hyena ? 0 : 180;
    for (const auto& [name, turn] : {std::pair{"GetUpFromBack", fromBack}, {"GetUpFromBelly", 0}}) {
        // The angle is copied into the handler, which runs long after this loop is over. It is set
        // on entering either state, so that a get-up from the belly doesn't inherit the 180
        // degrees of an earlier one from the back.
        State& getUp = AddStill(name).OnEnter([offset = turn](Animator& animator) {
            animator.GetObject().Require<Framework::AnimatorRagdoller>().GetUpRotationOffset = offset;
        });
        getUp.To(Idle).AtEnd();
    }
}

void Walker::AddFlinches(std::string topBone, float weight)
{
    // A layer of its own lets the legs go on walking or striking in "Base" while the masked part
    // flinches.
    auto& upperBody = Machine.AddLayer("Flinch").MaskedTo({std::move(topBone)}).WithWeight(weight);
    State& calm = upperBody.AddEmptyState("Calm");
    for (int type = 0; type < FlinchClips; ++type) {
        State& flinch = upperBody.AddState(fmt::format("Flinch{}", type)).Hook<EndBulletHit>();
        calm.To(flinch).When(BulletHit == type).Over(Snap);
        // There are two ways back: at once when "BulletHit" drops below 0, or else late in the
        // clip, so a flinch ends even if the value stays.
        flinch.To(calm).When(BulletHit < 0).Over(Snap);
        flinch.To(calm).After(0.75f);
    }
}

void AnimateArcher(Walker archer)
{
    State& aim = archer.AddStill("Aim").Hook<ArcherAimBehaviour>(true);
    State& shoot = archer.AddStill("Shoot");
    // An archer at rest slides on from "Idle" into "Aim", and only "Aim" leads to "Shoot". An
    // attack triggered while he walks therefore can't loose an arrow until he has stopped and
    // aimed.
    archer.Idle.To(aim).When(archer.Speed < Standing).Over(0.35f);
    aim.To(shoot).When(archer.Attack).Over(0);
    aim.To(archer.Move).When(archer.Speed > Standing).Over(0.25f);
    shoot.To(aim).AtEnd();
    // Must come last, since it reaches just the states that exist by now, deaths and throws
    // included. "Shoot" is left out so that it keeps the aim which "Aim" switched on.
    for (State& state : archer.Base.States)
        if (&state != &aim && &state != &shoot)
            state.Hook<ArcherAimBehaviour>(false);
}

void AnimateWizard(Walker wizard)
{
    const auto fireType = wizard.Machine.Int("FireType");
    for (const int type : {1, 2}) {
        const std::string name = fmt::format("Cast{}", type);
        State& cast = wizard.AddAct(name, WithEffort(wizard.Clips->Clip(name)), wizard.Attack, fireType == type);
        // A bullet breaks the cast off. The same parameter starts the flinch in the other layer,
        // so he flinches while he falls back to "Idle".
        cast.Hook<WizardEndCast>().To(wizard.Idle).When(wizard.BulletHit > -1);
    }
}

void AnimateHyena(Walker hyena)
{
    hyena.AddStrikes(HyenaController::AttackTypes);
    hyena.Machine.Trigger("GetUp");
    const auto dodge = hyena.Machine.Trigger("Dodge");
    const auto direction = hyena.Machine.Int("DodgeDirection");
    // -1 is left and 1 is right. With 0 neither dodge starts.
    hyena.AddAct("DodgeLeft", nullptr, dodge, direction == -1);
    hyena.AddAct("DodgeRight", nullptr, dodge, direction == 1);
}

void AnimateGiant(Walker giant)
{
    constexpr float ChargeStrides = 3;

    const std::vector<State*> strikes = giant.AddStrikes(GiantController::AttackTypes);
    const auto hit = giant.Machine.Trigger("Hit");
    const auto hitType = giant.Machine.Int("HitType");
    const auto angry = giant.Machine.Trigger("Angry");
    giant.Move.ScaledBy(giant.Machine.Float("WalkSpeed", 1));

    // Nothing but death cuts the roar short, so every rage passes through the run, whose end calms it.
    State& roar = giant.AddStill("Rage");
    State& run = giant.Base.AddState("Run").Hook<WalkerState>(true).Hook<ResetGAngry>();
    // Rage begins from standing or walking, so a strike or stagger under way is played to its end
    // first.
    giant.Idle.To(roar).When(angry);
    giant.Move.To(roar).When(angry);
    roar.To(run).AtEnd();
    // The run ends by whichever comes first, standing still or the strides being used up. Without
    // the second, a giant who keeps moving would stay in his rage.
    run.To(giant.Idle).When(giant.Speed < Standing).Over(0.3f);
    run.To(giant.Move).After(ChargeStrides).Over(0.4f);

    for (const int type : {1, 2}) {
        State& stagger = giant.AddAct(fmt::format("Hit{}", type), nullptr, hit, hitType == type).Hook<GiantEndHit>();
        // AddAct lets a hit interrupt standing and walking; this adds the strikes. The roar and
        // the run get no such transition, so a hit can't stagger him there.
        for (State* strike : strikes)
            strike->To(stagger).When(hit, hitType == type);
    }
}

void AnimateOrc(StateMachine& machine, const Model& clips)
{
    const auto flying = machine.Bool("Fly", true);
    const auto attack = machine.Trigger("Attack");
    const auto landed = machine.Trigger("Dead");

    auto& body = machine.AddLayer("Base");
    State& fly = body.AddState("Fly", WithWingBeat(clips.Clip("Fly")));
    State& shoot = body.AddState("Attack");
    State& fall = body.AddState("Fall");
    // Both states in the air need this way down, or an orc killed while shooting would hang there
    // until the clip ended. Nothing leads back from "Fall", so setting "Fly" again has no effect.
    fly.To(fall).When(!flying);
    shoot.To(fall).When(!flying);
    fly.To(shoot).When(attack);
    shoot.To(fly).AtEnd();
    fall.To(body.AddState("Dead")).When(landed).Over(Snap);
}

void AnimateDragon(StateMachine& machine, const Model& clips)
{
    const auto flying = machine.Bool("Fly", true);
    const auto breakOff = machine.Trigger("Break");
    const auto attack = machine.Trigger("Attack");
    const auto barrelRoll = machine.Trigger("BarrelRoll");

    auto& body = machine.AddLayer("Base");
    // The beat is added to this state's copy only. "Limp" below plays the model's own "Fly" clip,
    // without the added event.
    State& fly = body.AddState("Fly", WithWingBeat(clips.Clip("Fly")));
    State& hover = body.AddState("Hover", WithWingBeat(clips.Clip("Hover")));
    State& roll = body.AddState("BarrelRoll");
    State& breathe = body.AddState("Attack", WithEffort(clips.Clip("Attack")));
    State& reel = body.AddState("Break");
    breathe.Hook<DragonFinishAttack>().OnExit(PutWeaponAway);

    // Fire can start from any state. It ends in "Hover" even if "Fly" is still true, and from
    // there the dragon goes on to fly.
    body.AnyTo(breathe).When(attack).Over(0.3f);
    fly.To(hover).When(!flying).Over(Glide);
    fly.To(roll).When(barrelRoll);
    roll.To(fly).AtEnd();
    hover.To(fly).When(flying).Over(Glide);
    // "Break" has an effect only while it breathes fire, since no other state listens to it.
    breathe.To(reel).When(breakOff);
    breathe.To(hover).AtEnd().Over(0.3f);
    reel.To(hover).AtEnd().Over(0.3f);

    // No parameter leads here: its death does.
    body.AddState("Stricken", "Break").AtSpeed(0.75f).To(body.AddState("Limp", "Fly")).AtEnd().Over(Glide);
}

std::shared_ptr<const StateMachine> Animate(EnemyType type, float pace)
{
    const auto model = ModelOf(type);
    auto machine = std::make_shared<StateMachine>(model);
    switch (KindOf(type)) {
    // The temporary Walker may die at the end of the statement: it holds only references and
    // handles, and what it added stays in the machine.
    case Kind::Soldier: Walker(*machine, type, pace).AddStrikes(SoldierController::AttackTypes); break;
    case Kind::Archer: AnimateArcher({*machine, type, pace}); break;
    case Kind::Wizard: AnimateWizard({*machine, type, pace}); break;
    case Kind::Hyena: AnimateHyena({*machine, type, pace}); break;
    case Kind::Giant: AnimateGiant({*machine, type, pace}); break;
    case Kind::Orc: AnimateOrc(*machine, *model); break;
    case Kind::Dragon: AnimateDragon(*machine, *model); break;
    }
    return machine;
}

}  // namespace

std::shared_ptr<const StateMachine> AnimationsOf(EnemyType type, float pace)
{
    // If building throws, the entry stays null and the next call tries again.
    std::shared_ptr<const StateMachine>& machine = (*s_Machines)[type];
    if (!machine)
        machine = Animate(type, pace);
    return machine;
}

std::shared_ptr<const StateMachine> ParadeOf(EnemyType type, float pace)
{
    const auto model = ModelOf(type);
    const Clip walk = model->FindClip("Move");
    // Made without a model, so the state has to be given its clip and can't find one by name. A
    // model without "Move" is taken for a flyer.
    auto machine = std::make_shared<StateMachine>();
    machine->AddLayer("Base").AddState("Parade", walk ? walk : WithWingBeat(model->Clip("Fly"))).AtSpeed(pace);
    return machine;
}

}  // namespace Thalor::Content::Enemies
