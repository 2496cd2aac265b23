/*
 * Poses the pieces of a torn body like the enemy they replace and throws them apart, and finds the
 * spine in a bone hierarchy. BodyPart is the link between the two bodies: pieces and bones match
 * by its Bone value.
 */
#include "game/enemies/EnemyParts.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

#include <cctype>

namespace Thalor::Game {
namespace {

// A piece without a BodyPart, or whose bone the body lacks, keeps the pose it has in the template.
void TakePoseOfBone(SceneObject& piece, std::span<BodyPart* const> body)
{
    const auto* part = piece.Get<BodyPart>();
    const auto bone = part ? std::ranges::find(body, part->Bone, &BodyPart::Bone) : body.end();
    if (bone != body.end())
        piece.GetTransform().SetPose((*bone)->GetTransform().Position(), (*bone)->GetTransform().Rotation());
}

bool IsSpine(std::string_view name)
{
    // Applied to the name only, so the searched word must be in lower case: "Spine1" matches. The
    // unsigned char matters, as std::tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return char(std::tolower(letter)); };
    return !std::ranges::search(name, std::string_view("spine"), {}, lower).empty();
}

}  // namespace

SceneObject* FindSpine(const SceneObject& body)
{
    for (SceneObject* child : body.Children())
        if (SceneObject* spine = IsSpine(child->Name) ? child : FindSpine(*child))
            return spine;
    return nullptr;
}

void EnemyParts::Explode(const Framework::HitEventArgs& hit, std::span<BodyPart* const> body)
{
    if (!ExplodeEnable)
        return;
    for (Rigidbody* piece : GetObject().GetAllInChildren<Rigidbody>()) {
        // Comes before the force, since the direction is measured from the piece's new place: a
        // hit at (0, 1, 0) and a piece at (0, 1, 2) give (0, 0, 1), and an impulse of MinForce to
        // MaxForce along it.
        TakePoseOfBone(piece->GetObject(), body);
        const Vector3 away = Math::Normalized(piece->GetTransform().Position() - hit.Point);
        piece->AddForce(away * Random::Range(MinForce, MaxForce), ForceMode::Impulse);
        const Vector3 axis = Random::InsideUnitSphere();
        piece->AddRelativeTorque(axis * Random::Range(MinTorque, MaxTorque));
    }
}

}  // namespace Thalor::Game
