#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class UiImage;
}

namespace Thalor::Game {

/// A meter, drawn by the filled image on its object, that grants a unit of an item whenever kills overfill it.
class XpEntityAdder : public Component {
public:
    int EntityId = 0;            ///< 0 while it is not known.
    Ref<SceneObject> Animation;  ///< Shown with a grant.

protected:
    void Start() override;

    virtual void ProcessXp();

private:
    void GameEvents_XpEarned(int64_t deltaXp);
    /// 0 without an item that has one.
    int ValueInXp() const;

    Ref<UiImage> m_Image;
    int64_t m_Xp = 0;  ///< Towards the next unit.
};

/// The meter for a bullet of whichever weapon the player holds.
class PlayerBulletXpAdder : public XpEntityAdder {
public:
    bool Golden = false;  ///< Otherwise the big bullet.

protected:
    void ProcessXp() override;
};

}  // namespace Thalor::Game
