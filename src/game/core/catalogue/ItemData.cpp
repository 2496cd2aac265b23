#include "game/core/catalogue/ItemData.h"

#include "engine/scene/Template.h"
#include "game/core/Resources.h"

namespace Thalor::Game {

const std::shared_ptr<Sprite>& ItemData::Image()
{
    // A load that gave null is tried again at the next call, as is one after Optimize.
    if (!m_Image && !ImagePath.empty())
        m_Image = Resources::LoadSprite(ImagePath);
    return m_Image;
}

SceneObject* ItemData::CreateInstance() const
{
    // Null here stands for both an empty path and an unknown one.
    const Template* recipe = ObjectPath.empty() ? nullptr : Resources::LoadTemplate(ObjectPath);
    return recipe ? &recipe->Instantiate() : nullptr;
}

}  // namespace Thalor::Game
