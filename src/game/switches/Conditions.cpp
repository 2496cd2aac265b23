/*
 * Small components that set their own object's active state from the profile, the sign-in or the
 * ground below.
 */
#include "game/switches/Conditions.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/profile/SaveGame.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {

using Plugins::GooglePlayServiceInterface;

void AdObject::OnEnable()
{
    // The comparison works as an exclusive or: with Inverse off the object shows when ads are
    // disabled, with it on when they are not.
    GetObject().SetActive(bool(SaveGame::MyInstance()->GetProfile().AdDisable) != Inverse);
}

void DisableIfGoogleSignIn::Start()
{
    if (const auto games = GooglePlayServiceInterface::Instance())
        games->AuthenticateResult.Add(this, &DisableIfGoogleSignIn::Check);
}

// Polls as well as listening, so a sign-in made before Start added the handler is noticed too.
void DisableIfGoogleSignIn::Update()
{
    constexpr float CheckInterval = 1;
    if (!m_CheckTW.IsOver())
        return;
    m_CheckTW.Begin(CheckInterval);
    Check();
}

void DisableIfGoogleSignIn::Check()
{
    if (const auto games = GooglePlayServiceInterface::Instance(); games && games->IsAuthenticated())
        GetObject().SetActive(false);
}

void DisableIfInAir::OnEnable()
{
    constexpr float MaxHeight = 2;
    constexpr float Reach = 10;
    constexpr float Clearance = 0.1f;

    const Vector3 position = GetTransform().Position();
    // The ray starts one unit up, so ground level with the object is still hit, and it reaches 9
    // units below it. From a height of 2 no ray is cast and the object goes.
    const auto ground = position.y < MaxHeight
                            ? Physics::Raycast(Ray(position + Axis::Up, -Axis::Up), Reach, Layers::Ground)
                            : std::nullopt;
    if (ground)
        GetTransform().SetPosition(ground->Point + Axis::Up * Clearance);
    else
        GetObject().SetActive(false);
}

}  // namespace Thalor::Game
