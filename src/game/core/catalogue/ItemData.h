#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
struct Sprite;
}

namespace Thalor::Game {

enum class ItemType : int32_t { Level = 0, Weapon = 1 };

/// Describes something that a shop can offer.
class ItemData : public Component {
public:
    int Id = 0;
    int Price = 0;
    ItemType Type = ItemType::Level;
    std::string ImagePath;
    std::string ObjectPath;
    std::string Name;
    std::string Desc;

    /// Loaded on first use; null without a path.
    const std::shared_ptr<Sprite>& Image();
    /// Null without a path.
    SceneObject* CreateInstance() const;
    /// Lets go of the picture.
    void Optimize() { m_Image.reset(); }

private:
    std::shared_ptr<Sprite> m_Image;
};

}  // namespace Thalor::Game
