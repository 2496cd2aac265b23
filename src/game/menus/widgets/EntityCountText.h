#pragma once

#include "engine/canvas/UiText.h"

namespace Thalor::Game {

/// Writes how many of an entity the player has into the text of its object. It is enabled only for the frame after a
/// change, and while it has no entity.
class EntityCountText : public Component {
public:
    int EntityId = 0;

    /// The count that it last showed.
    int Count() const { return m_Count; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<UiText> m_Text;
    int m_Count = 0;
};

}  // namespace Thalor::Game
