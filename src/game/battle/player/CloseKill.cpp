#include "game/battle/player/CloseKill.h"

#include <cctype>

namespace Thalor::Game {
namespace {

bool IsSpine(std::string_view name)
{
    const auto lower = [](unsigned char letter) { return char(std::tolower(letter)); };
    return !std::ranges::search(name, std::string_view("spine"), {}, lower).empty();
}

SceneObject* FindSpineBelow(const SceneObject& parent)
{
    for (SceneObject* child : parent.Children())
        if (SceneObject* spine = IsSpine(child->Name) ? child : FindSpineBelow(*child))
            return spine;
    return nullptr;
}

}  // namespace

void CloseKill::FindTarget()
{
    if (Target)
        return;
    if (const SceneObject* spine = FindSpineBelow(GetObject()))
        Target = spine->GetTransform();
}

}  // namespace Thalor::Game
