/*
 * Keeps a radar dot for each registered enemy and moves the dots around the player on every frame.
 * Controllers arrive through Register and leave through UnRegister, or earlier when Update finds
 * them dead or gone. Dots that are given up go to a free list and are used again before new ones
 * are made. The marks and buttons below work apart from the radar: they react to spawner events,
 * the player's view and touches.
 */
#include "game/battle/hud/Map.h"

#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "game/battle/hud/HudTools.h"
#include "game/battle/hud/MapMarks.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

using namespace Framework;

void Map::Start()
{
    Global::Register(this);
}

void Map::OnDestroy()
{
    Global::UnRegister(this);
    m_Actors.clear();
}

void Map::Register(Controller& controller)
{
    auto* actor = dynamic_cast<Actor*>(&controller);
    if (!actor || actor->GetActorType() != ActorType::Enemy)
        return;

    MapPoint& point = TakePoint();
    if (const auto* enemy = dynamic_cast<EnemyController*>(actor))
        point.Image->Color = GameDatabase::Instance()->GetEnemy(enemy->EnemyType).HudColor;
    // Placed at once, against the player position of the last Update, so the dot does not wait a
    // frame for its place.
    Place(m_Actors.emplace_back(MapActor{point, actor}));
}

bool Map::UnRegister(Controller& controller)
{
    const auto found = std::ranges::find(m_Actors, &controller,
                                         [](const MapActor& entry) -> Controller* { return entry.Actor.Get(); });
    // A normal outcome: the controller may not be an enemy, or Update may have dropped it after
    // its death.
    if (found == m_Actors.end())
        return false;
    RemoveAt(size_t(found - m_Actors.begin()));
    return true;
}

void Map::Update()
{
    m_MapSize = RectTransform::Of(GetObject()).Size();
    const Ref player = ActorManager::MainActor();
    if (!player)
        return;

    m_PlayerPosition = player->GetTransform().Position();
    // The index moves on only when an entry stays. Removing entry 1 of three puts the old entry 2
    // in its place, and that one has to be looked at next.
    for (size_t i = 0; i < m_Actors.size();) {
        if (const Ref<Actor>& actor = m_Actors[i].Actor; !actor || actor->GetHealth()->IsDead())
            RemoveAt(i);
        else
            Place(m_Actors[i++]);
    }
}

MapPoint& Map::TakePoint()
{
    if (m_FreePoints.empty()) {
        SceneObject& dot = Prefab->Instantiate(Contents->GetObject());
        auto& point = dot.Require<MapPoint>();
        // Below a hidden map it is not created yet.
        point.RectTransform = RectTransform::Of(dot);
        // Anchored to the lower left corner, so that the offsets in Place count from there.
        point.RectTransform->SetAnchors({0, 0}, {0, 0});
        point.RectTransform->SetPivot({0.5f, 0.5f});
        return point;
    }
    MapPoint& point = *m_FreePoints.back();
    m_FreePoints.pop_back();
    return point;
}

void Map::RemoveAt(size_t index)
{
    // The dot is handed back before the erase, as this reference points into the entry. A dot that
    // no longer exists is not kept.
    if (const Ref<MapPoint>& point = m_Actors[index].Point) {
        point->GetObject().SetActive(false);
        m_FreePoints.push_back(point);
    }
    m_Actors.erase(m_Actors.begin() + std::ptrdiff_t(index));
}

void Map::Place(const MapActor& entry) const
{
    const Vector3 way = entry.Actor->GetTransform().Position() - m_PlayerPosition;
    // Turns metres into a share of the map, leaving height out. With a view distance of 200, an
    // enemy 100 m towards +x gets 100 / 400 + 0.5 = 0.75, which on a map 300 wide lies at 225 + 2
    // = 227.
    const Vector2 share = Vector2(way.x, way.z) / (2 * MaxViewDistance) + 0.5f;
    const bool isInView = Rect{0, 0, 1, 1}.Contains(share);
    entry.Point->GetObject().SetActive(isInView);
    if (!isInView)
        return;

    const Vector2 center = share * m_MapSize + Margin;
    // With a screen unit of 300 and a factor of 0.01 this is 1.5, so the dot is 3 across.
    const float halfSize = SizeFactor * HudTools::ScreenUnit() / 2;
    entry.Point->RectTransform->SetOffsets(center - halfSize, center + halfSize);
}

// Marks

void MapAttackBlinker::OnCreate()
{
    for (const auto& mark : {Top, Left, Right, Bottom})
        mark->SetActive(false);
    GameEvents::SpawnerBegin.Add(this, &MapAttackBlinker::GameEvents_SpawnerBegin);
}

void MapAttackBlinker::GameEvents_SpawnerBegin(Vector3 position)
{
    // The larger coordinate decides, and x wins a tie: (-30, 0, 20) lights Left and (10, 0, 10)
    // lights Right.
    const bool isAlongZ = std::abs(position.z) > std::abs(position.x);
    SceneObject& mark = isAlongZ ? *(position.z < 0 ? Bottom : Top) : *(position.x < 0 ? Left : Right);
    // Switching it off first starts the time of a lit mark again.
    mark.SetActive(false);
    mark.SetActive(true);
}

void AttackPoint::OnEnable()
{
    // Begun on every enable, so a mark that is shown again gets its full time and starts lit.
    m_LifeTW.Begin(Duration);
    m_TW.Begin(Interval);
    Image->SetEnabled(true);
}

void AttackPoint::Update()
{
    if (m_LifeTW.IsOver()) {
        GetObject().SetActive(false);
    } else if (m_TW.IsOver()) {
        Image->SetEnabled(!Image->IsEnabled());
        m_TW.Begin(Interval);
    }
}

void MapPlayerDirection::Update()
{
    // The sign is turned round: a yaw of 90 becomes a z angle of -90.
    if (const Ref player = ActorManager::MainPlayer())
        GetTransform().SetLocalEulerAngles({0, 0, -player->LookHandle->EulerAngles().y});
}

void MapRotateButton::OnPressed()
{
    const Player* player = HudTools::LivePlayer();
    const Vector2 offset = m_Button->TouchPosition() - m_Button->Position.Center();
    // Only the circle inside the button counts. On a button 100 wide, a touch at (40, 40) is about
    // 57 from the middle and is ignored.
    if (!player || !player->Rotator() || glm::length(offset) > m_Button->Position.Width / 2)
        return;

    PlayerRotator& rotator = *player->Rotator();
    // The longer side of the offset picks the axis: (30, -10) turns right, while a tie such as
    // (20, 20) goes to the front.
    if (std::abs(offset.x) > std::abs(offset.y))
        offset.x > 0 ? rotator.TurnRight() : rotator.TurnLeft();
    else
        offset.y > 0 ? rotator.TurnFront() : rotator.TurnBack();
}

}  // namespace Thalor::Game
