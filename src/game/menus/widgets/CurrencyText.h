#pragma once

#include "engine/canvas/UiText.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// Writes the player's balance into the text of its object. It is enabled only for the frame after a change.
class CurrencyText : public Component {
public:
    CurrencyType Currency = CurrencyType::Coin;  ///< Enable the component after changing it.

    /// The balance that it last showed.
    uint32_t Count() const { return m_Count; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<UiText> m_Text;
    uint32_t m_Count = 0;
};

}  // namespace Thalor::Game
