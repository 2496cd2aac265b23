#pragma once

#include "engine/canvas/UiText.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

/// Base of the texts that show what something costs.
class EntityPriceText : public Component {
public:
    void UpdateText(const Price& price);

protected:
    void OnCreate() override { m_Text = GetObject().Get<UiText>(); }

private:
    Ref<UiText> m_Text;
};

}  // namespace Thalor::Game
