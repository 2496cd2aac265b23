/*
 * Hands this view's AimMode to the player's camera, which it looks up once and keeps.
 */
#include "game/battle/player/CameraMode.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/player/PlayerCamera.h"

namespace Thalor::Game {
namespace {

PlayerCamera* FindPlayerCamera()
{
    const Camera* main = Camera::Main();
    PlayerCamera* onMain = main ? main->GetObject().Get<PlayerCamera>() : nullptr;
    // The main camera's own PlayerCamera comes first; otherwise the first one in the scenes
    // serves.
    return onMain ? onMain : Scenes::FindFirst<PlayerCamera>();
}

}  // namespace

void CameraMode::Start()
{
    if (!m_PlayerCamera)
        m_PlayerCamera = FindPlayerCamera();
}

void CameraMode::Apply()
{
    // Apply may be called before Start has run, so it looks for itself.
    if (!m_PlayerCamera)
        m_PlayerCamera = FindPlayerCamera();
    if (m_PlayerCamera)
        m_PlayerCamera->SetAimMode(AimMode);
}

}  // namespace Thalor::Game
