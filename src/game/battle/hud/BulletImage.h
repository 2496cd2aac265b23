#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Game {

/// Shows the selected weapon's golden bullet while golden fire is on, and its big bullet otherwise.
class BulletImage : public Framework::StaticBehaviour {
protected:
    void GetReferences() override;
    void Update() override;

private:
    Ref<UiImage> m_Image;
    std::shared_ptr<Sprite> m_Golden;
    std::shared_ptr<Sprite> m_Normal;
};

/// Shows one of the selected weapon's special bullets.
class WeaponBulletImage : public Framework::StaticBehaviour {
public:
    bool Golden = false;  ///< Otherwise the big one.

protected:
    void GetReferences() override;
    void OnEnable() override;

private:
    Ref<UiImage> m_Image;
};

}  // namespace Thalor::Game
