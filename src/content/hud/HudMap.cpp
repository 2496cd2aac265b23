/*
 * Builds the minimap as one square frame at the top right of the panel. The frame carries the map,
 * the attack blinker and the touch components, while the pictures, the four side marks and the
 * dots' group are its children. The map receives a template for its dots and the group meant to
 * hold them, so no dot is placed here.
 */
#include "content/hud/HudParts.h"
#include "game/battle/hud/Map.h"
#include "game/battle/hud/MapMarks.h"

namespace Thalor::Content {

using namespace Game;
using namespace Kit;

namespace {

constexpr float MapSize = 168;
/// Metres. The farthest spawners lie just inside the rim.
constexpr float MapReach = 92;

void BuildDot(SceneObject& dot)
{
    dot.Add<MapPoint>().Image = Icon(dot, "map_dot", At::Fill());
}

/// `angle` is counter-clockwise from the top.
SceneObject& AddSideMark(Node map, std::string name, float angle)
{
    SceneObject& mark = Group(map, std::move(name));
    mark.GetTransform().SetLocalEulerAngles({0, 0, angle});
    // The icon hangs at the top of a group that is turned as a whole, so one picture serves four
    // sides: 90 swings it to the left, 180 to the bottom.
    mark.Add<AttackPoint>().Image = Icon(mark, "map_side", At::Top(0, 0, 84, 38), Palette::Crimson);
    return mark;
}

}  // namespace

void AddHudMap(SceneObject& panel)
{
    SceneObject& frame = Group(panel, "Map", At::TopRight(16, 14, MapSize, MapSize));
    KeepLeftToRight(frame);
    Picture(frame, "minimap", At::Fill());
    Icon(frame, "map_view", At::Fill(10)).GetObject().Add<MapPlayerDirection>();

    auto& blinker = frame.Add<MapAttackBlinker>();
    blinker.Top = AddSideMark(frame, "Top", 0);
    blinker.Left = AddSideMark(frame, "Left", 90);
    blinker.Bottom = AddSideMark(frame, "Bottom", 180);
    blinker.Right = AddSideMark(frame, "Right", 270);

    auto& map = frame.Add<Map>();
    map.Prefab = Template::Define("Hud/MapDot", BuildDot);
    map.Contents = RectTransform::Of(Group(frame, "Dots", At::Center(-Map::Margin, -Map::Margin, MapSize, MapSize)));
    map.MaxViewDistance = MapReach;
    map.SizeFactor = 0.06f;

    frame.Add<Framework::TouchInput::JoyButton>().Transform = RectTransform::Of(frame);
    frame.Add<MapRotateButton>();
}

}  // namespace Thalor::Content
