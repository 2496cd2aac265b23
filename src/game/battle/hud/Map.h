#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/Template.h"
#include "framework/core/IControllerManager.h"

namespace Thalor::Game {

class Actor;

/// One dot of the map.
class MapPoint : public Component {
public:
    Ref<UiImage> Image;
    Ref<Engine::RectTransform> RectTransform;

protected:
    void OnCreate() override { RectTransform = Engine::RectTransform::Of(GetObject()); }
};

/// The radar: a dot for each living enemy, with the player in the middle and +z at the top.
class Map : public Component, public Framework::IControllerManager {
public:
    /// Canvas units by which the dots lie up and to the right of where they would if Contents filled the map.
    static constexpr float Margin = 2;

    Ref<Template> Prefab;  ///< Carries a MapPoint.
    Ref<RectTransform> Contents;
    float MaxViewDistance = 200;  ///< Metres from the middle to a side.
    float SizeFactor = 0.01f;     ///< A dot's size as a share of a tenth of the screen's width plus its height.

    void Register(Framework::Controller& controller) override;
    bool UnRegister(Framework::Controller& controller) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct MapActor {
        Ref<MapPoint> Point;
        Ref<Game::Actor> Actor;
    };

    MapPoint& TakePoint();
    void RemoveAt(size_t index);
    void Place(const MapActor& entry) const;

    Vector2 m_MapSize;  ///< Canvas units.
    Vector3 m_PlayerPosition;
    std::vector<MapActor> m_Actors;
    std::vector<Ref<MapPoint>> m_FreePoints;
};

}  // namespace Thalor::Game
