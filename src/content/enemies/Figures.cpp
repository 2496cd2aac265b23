#include "content/enemies/Figures.h"

#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Assets.h"
#include "framework/managers/CacheLifeTime.h"
#include "game/core/Layers.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/EnemyPreviewController.h"
#include "game/enemies/effects/EnemyFootStep.h"
#include "game/enemies/effects/WizardFly.h"

#include <ranges>

namespace Thalor::Content::Enemies {
namespace {

using namespace Game;

/// Metres above the stage's road.
float PreviewHeightOf(Kind kind)
{
    switch (kind) {
    case Kind::Wizard: return WizardHoverHeight;
    case Kind::Orc: return 1.8f;
    case Kind::Dragon: return 4;
    default: return 0;
    }
}

}  // namespace

void BuildPieces(SceneObject& root, EnemyType type)
{
    const auto model = Assets::Load<Model>(fmt::format("models/enemies/{}Parts.glb", NameOf(type)));
    root.SetLayer(Layers::Indices::Ignore_Raycast);  // Debris, which touches only the ground and the walls.
    model->Instantiate(root);
    for (const ModelNode& node : model->Nodes() | std::views::filter(IsZone)) {
        SceneObject& piece = root.RequireDescendant(node.Name);
        AddZoneShape(piece, node.Extras);
        // Alike in mass, so that one range of force suits a hand and a trunk.
        piece.Add<Rigidbody>().AngularDrag = 3;
    }

    auto& parts = root.Add<EnemyParts>();
    parts.MaxForce = 8;
    parts.MinTorque = -(parts.MaxTorque = 25);
    root.Add<Framework::Managers::CacheLifeTime>().LifeTime = 7;
}

void BuildPreview(SceneObject& root, EnemyType type)
{
    const Kind kind = KindOf(type);
    auto& preview = kind == Kind::Giant ? root.Add<GiantPreviewController>() : root.Add<EnemyPreviewController>();
    preview.Offset = PreviewHeightOf(kind);

    // A quick body crosses in slow motion rather than with sliding feet.
    const auto walk = ModelOf(type)->FindClip("Move");
    const float pace = walk ? PreviewWalkLength / preview.Duration / walk->GroundSpeed : 1;
    AddFigure(root, type, ParadeOf(type, pace));

    // At the height of a man's waist whatever the body, so that one trigger serves them all.
    root.Add<SphereCollider>().SetCenter(Axis::Up * (1 - preview.Offset));
    if (kind == Kind::Giant)
        MakeGroundShake(root);
    if (kind == Kind::Wizard) {
        auto& bob = root.Child(0).Add<WizardUpDown>();
        bob.Curve = WizardBobbing();
        bob.Speed = 1;
    }
}

AnimationCurve WizardBobbing()
{
    return {{0, 0}, {1.1f, 0.2f}, {2.2f, 0}};
}

void MakeGroundShake(SceneObject& root)
{
    constexpr float FeltWithin = 40;

    auto& feet = root.Require<EnemyFootStep>();
    feet.Camera = std::make_shared<Framework::CameraShakeParams>();
    feet.Camera->Duration = 0.3f;
    feet.Camera->Roll = 0.25f;
    feet.Camera->Range = FeltWithin;
    feet.Camera->Directions = {{0, 0.04f, 0}};
    feet.Weapon = {.Intensity{0.6f, 0.6f}, .Duration = 0.1f, .FadeOut = 0.2f, .Range = FeltWithin, .ByDistance = true};
}

}  // namespace Thalor::Content::Enemies
