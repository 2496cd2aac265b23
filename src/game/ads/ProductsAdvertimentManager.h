#pragma once

#include "ads/houseads/AdvertisementManager.h"

namespace Thalor::Game {

/// The game's house ads, which the start-up screen takes its picture from.
class ProductsAdvertimentManager : public Advertisement::AdvertisementManager {
public:
    static Ref<ProductsAdvertimentManager> Instance() { return s_Instance; }

protected:
    void OnCreate() override
    {
        AdvertisementManager::OnCreate();
        s_Instance = this;
    }

private:
    static inline Ref<ProductsAdvertimentManager> s_Instance;
};

}  // namespace Thalor::Game
