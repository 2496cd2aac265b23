/*
 * Points the close-kill shot at a spine; an enemy left without a Target gets no shot.
 */
#include "game/battle/player/CloseKill.h"

#include "game/enemies/EnemyParts.h"

namespace Thalor::Game {

void CloseKill::FindTarget()
{
    if (Target)
        return;
    if (const SceneObject* spine = FindSpine(GetObject()))
        Target = spine->GetTransform();
}

}  // namespace Thalor::Game
