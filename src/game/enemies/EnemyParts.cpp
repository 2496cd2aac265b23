#include "game/enemies/EnemyParts.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace Thalor::Game {
namespace {

void TakePoseOfBone(SceneObject& piece, std::span<BodyPart* const> body)
{
    const auto* part = piece.Get<BodyPart>();
    const auto bone = part ? std::ranges::find(body, part->Bone, &BodyPart::Bone) : body.end();
    if (bone != body.end())
        piece.GetTransform().SetPose((*bone)->GetTransform().Position(), (*bone)->GetTransform().Rotation());
}

}  // namespace

void EnemyParts::Explode(const Framework::HitEventArgs& hit, std::span<BodyPart* const> body)
{
    if (!ExplodeEnable)
        return;
    for (Rigidbody* piece : GetObject().GetAllInChildren<Rigidbody>()) {
        TakePoseOfBone(piece->GetObject(), body);
        const Vector3 away = Math::Normalized(piece->GetTransform().Position() - hit.Point);
        piece->AddForce(away * Random::Range(MinForce, MaxForce), ForceMode::Impulse);
        const Vector3 axis = Random::InsideUnitSphere();
        piece->AddRelativeTorque(axis * Random::Range(MinTorque, MaxTorque));
    }
}

}  // namespace Thalor::Game
