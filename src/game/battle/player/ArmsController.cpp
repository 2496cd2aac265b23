/*
 * Moves the first-person arms between a running mount and the player's gun, and follows the
 * player's death and revival. Run, In and Out set the parent and the animator's values; Update
 * does the rest by comparing the player's state with its own. Safe and Blood swap the material of
 * the one renderer.
 */
#include "game/battle/player/ArmsController.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GlobalSettings.h"
#include "game/enemies/animation/ArmsAnimatorManager.h"

namespace Thalor::Game {
namespace {

constexpr float SinkDuration = 1;
constexpr float RiseDuration = 0.1f;

}  // namespace

void ArmsController::OnCreate()
{
    // A later instance stops here with its references unset, and is disabled so that its Update
    // does not use them.
    if (s_Instance) {
        SetEnabled(false);
        return;
    }
    s_Instance = this;
    m_AnimatorManager = GetObject().Require<ArmsAnimatorManager>();
    m_Renderer = GetObject().GetInChildren<SkinnedMeshRenderer>();
    m_Material = m_Renderer->SharedMaterial();
}

bool ArmsController::IsIn() const
{
    return m_AnimatorManager->In->Value() > Away && !m_Dead;
}

void ArmsController::Run(Transform* mount)
{
    if (mount)
        HangOn(*mount);
    else
        GetObject().SetParent(nullptr);
    m_AnimatorManager->Run->SetValue(mount != nullptr);
}

void ArmsController::In()
{
    const Ref<Player> player = ActorManager::MainPlayer();
    m_AnimatorManager->In->SetValue(player && player->WithHandle ? OnHandle : OnGun);
}

void ArmsController::Out()
{
    m_AnimatorManager->In->SetValue(Away);
}

void ArmsController::Safe()
{
    m_Renderer->SetMaterial(m_Material);
}

void ArmsController::Blood()
{
    m_Renderer->SetMaterial(GlobalSettings::MyInstance()->Violence() ? Bloody : m_Material);
}

void ArmsController::Update()
{
    if (!m_Player)
        m_Player = ActorManager::MainPlayer();
    if (!m_Player)
        return;

    // After Run(nullptr) the arms have no parent. Once In has been called they are hung on the
    // player here, while arms still on a mount are left there.
    if (!GetObject().Parent() && IsIn())
        HangOn(*m_Player->ArmsPos);

    const bool isDead = m_Player->IsDead();
    m_AnimatorManager->Dead->SetValue(isDead);
    // m_Dead still holds the last frame's state, so Sink and Rise run once per change and do not
    // restart the lerp in every frame.
    if (isDead != m_Dead)
        isDead ? Sink() : Rise();
    m_Renderer->SetEnabled(isDead || m_Player->ArmVisible || GlobalSettings::MyInstance()->DynamicCamera());

    if (m_DeadOffset.IsEnabled() && GetObject().Parent())
        GetTransform().SetLocalPosition(m_DeadOffset.Value());
}

void ArmsController::HangOn(Transform& mount)
{
    GetObject().SetParent(&mount.GetObject());
    GetTransform().SetLocalPose(Vector3(0), Quaternion());
}

void ArmsController::Sink()
{
    m_Dead = true;
    m_DeadOffset.Begin(Vector3(0), m_Player->DeadOffset, SinkDuration);
}

void ArmsController::Rise()
{
    m_Dead = false;
    m_DeadOffset.Begin(Vector3(0), RiseDuration);
    // A revived player gets the plain material back.
    Safe();
}

}  // namespace Thalor::Game
