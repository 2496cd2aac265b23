#pragma once

#include "engine/canvas/UiText.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// Writes the player's balance into the text of its object, as it is enabled, so that it is right from the first frame
/// that shows it. It is enabled only for the frame after a change.
class CurrencyText : public Component {
public:
    CurrencyType Currency = CurrencyType::Coin;  ///< Enable the component after changing it.

    /// The balance that it last showed.
    uint32_t Count() const { return m_Count; }

protected:
    void OnCreate() override { m_Text = GetObject().Require<UiText>(); }
    void OnEnable() override { Show(); }
    void Start() override;
    void Update() override;

private:
    void Show();

    Ref<UiText> m_Text;
    uint32_t m_Count = 0;
};

}  // namespace Thalor::Game
