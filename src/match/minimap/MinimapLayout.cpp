/*
 * Builds the minimap screen once, hidden, with the content of every map already in it, and
 * supplies the factories for the markers that the screen adds later. Each map's tiled file is read
 * through a Plan, which turns world coordinates into places on the picture. One builder for each
 * kind of layer is called once per map and fills that map's child. The children start hidden and
 * are collected in UIMap::allMaps, from which the screen shows those of the current map by name.
 */
#include <fmt/core.h>

#include "core/kit/Node.h"
#include "engine/base/TiledMap.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "match/map/MapManager.h"
#include "match/minimap/MapPointDestroy.h"
#include "match/minimap/MapPoints.h"
#include "match/minimap/UIMap.h"
#include "match/world/Room.h"

using namespace engine;

namespace {

// Each map's "minimap" rectangle is stretched to this size, so the two axes may have different
// scales.
constexpr Vec2 kPlanSize{792, 550};
/// The plan on its left, and on its right a column for the buttons that switch its layers.
constexpr Vec2 kPanelSize{976, 616};
// Measured from the panel's middle: the plan spans -62 - 396 = -458 to -62 + 396 = 334 within a
// panel of -488 to 488. That leaves 30 on the left and 154 on the right for the buttons.
constexpr float kPlanX = -62;
/// From the panel's right edge to the buttons'.
constexpr float kColumnInset = 35;
constexpr Vec2 kButtonSize{42, 42};
/// What the screen leaves uncovered on its left, so that the joystick still steers.
constexpr float kJoystickSide = 280;

/// One map's file, seen as places on its picture.
struct Plan {
    // Only referred to; a Plan lives no longer than the call that fills one layer's child.
    const Map& map;
    // The part of the world that the picture covers. It must stay declared after `map`, because
    // its initialiser reads it.
    Rect frame = map.file->FirstOfType("minimap").bounds;

    // With a frame of 99 by 55 world units, one unit becomes 8 across and 10 up, so a room of 5 by
    // 3 takes 40 by 30.
    Vec2 Size(Vec2 world) const { return world / frame.Size() * kPlanSize; }
    // Places count from the middle of the plan. If that same frame is centred on (50, 20), the
    // world point (60, 25) lands at (80, 50).
    Vec2 At(Vec2 world) const { return Size(world - frame.Centre()); }
};

// The same emergency can have another icon on another map. A type without a case gets the fire
// icon.
const char* IconOf(MissionType emergency, E_MapType map) {
    const bool planet = map == E_MapType::Planet;
    switch (emergency) {
        case MissionType::FixResetEnginePower: return planet ? "minimap/oxygen" : "minimap/engine";
        case MissionType::FixLights: return "minimap/lights";
        case MissionType::FixFireCafeteria: return planet ? "minimap/radio" : "minimap/fire";
        case MissionType::Reactor: return "minimap/reactor";
        default: return "minimap/fire";
    }
}

// Inactive rooms count too. An unknown number throws while the screen is being built, so a mistake
// in a map file shows up then and not at the first press of a button.
Ref<Room> RoomOf(const Map& map, int number) {
    for (const auto& room : map.Object().GetAllInChildren<Room>(Search::IncludeInactive)) {
        if (static_cast<int>(room->type) == number) return room;
    }
    throw std::runtime_error(fmt::format("{} has no room {}", map.Object().Name(), number));
}

/// Across the upper edge of `area`, which leaves its middle to the buttons.
void BuildName(Node layer, const Plan& plan, const Rect& area, std::string text) {
    // The pivot is the label's top, so its 34 units run from 14 above the room's upper edge to 20
    // below it.
    const Vec2 top = plan.At({area.Centre().x, area.max.y}) + Vec2{0, 14};
    // Four units wider than the room on either side; a longer name wraps.
    const Vec2 size{plan.Size(area.Size()).x + 8, 34};
    layer.Label("PlaceName", {.at = top, .size = size, .pivot = Vec2{0.5f, 1}},
                {.text = std::move(text), .size = 13, .align = Align::Top, .outlined = true, .wrap = true});
}

void BuildFloorPlan(Node layer, const Plan& plan) {
    const TiledMap& file = *plan.map.file;
    layer.Image("Plan", file.FirstOfType("minimap").Text("sprite"), {.size = kPlanSize});
    // The same picture again, created after the coloured one so that it covers it when shown.
    const auto grey = layer.Image("GreyPlan", file.FirstOfType("minimap").Text("sprite"), {.size = kPlanSize}).Hidden();
    grey->material.shader = &Shader::Greyscale;
    // Found by climbing the parents, so the UIMap component has to be on the screen before any
    // layer is filled.
    layer.Object().GetInParents<UIMap>()->greyPlans.push_back(grey);
}

/// Over the markers: a task's station often stands by a room's upper wall, just where the room's name hangs.
void BuildNames(Node layer, const Plan& plan) {
    const TiledMap& file = *plan.map.file;
    // A room's entry in the file carries only its number, from which the name is looked up; a
    // "placeName" brings its own text.
    for (const TiledObject* room : file.OfType("room")) {
        BuildName(layer, plan, room->bounds, Room::NameOf(static_cast<RoomType>(room->Int("room"))));
    }
    for (const TiledObject* place : file.OfType("placeName"))
        BuildName(layer, plan, place->bounds, place->Text("text"));
}

void BuildSabotageButtons(Node layer, const Plan& plan) {
    // The properties of a spot decide what its button does: with "mission" it starts that
    // emergency, otherwise it works the doors of the room numbered by "room".
    for (const TiledObject* spot : plan.map.file->OfType("sabotageButton")) {
        const Place place{.at = plan.At(spot->Centre()) - Vec2{0, 6}, .size = kButtonSize};
        if (spot->Has("mission")) {
            const auto type = static_cast<MissionType>(spot->Int("mission"));
            layer.PictureButton(fmt::format("Sabotage{}", spot->Int("mission")), IconOf(type, plan.map.mapType), place)
                .Add<MapPointDestroyMission>()
                ->missionType = type;
        } else {
            // Bound to the Room object of this very map, not to its number, as both maps may use
            // the same numbers.
            layer.PictureButton(fmt::format("Doors{}", spot->Int("room")), "minimap/doors", place)
                .Add<MapPointDestroyDoor>()
                ->room = RoomOf(plan.map, spot->Int("room"));
        }
    }
}

// The view is scaled with the plan, while the camera at its middle keeps its 30 units however
// small the view is.
void BuildCameraViews(Node layer, const Plan& plan) {
    for (const TiledObject* view : plan.map.file->OfType("cameraView")) {
        layer.Image("View", "minimap/view", {.at = plan.At(view->Centre()), .size = plan.Size(view->bounds.Size())})
            .Image("Camera", "minimap/camera", {.size = {30, 30}});
    }
}

// `fill` runs once for each map. All four layers add their children to the same allMaps, so two
// maps give 8 entries, and the screen can switch a map on in every layer with one loop.
Node BuildLayer(Node board, std::string name, UIMap& screen, const MapManager& maps, void (*fill)(Node, const Plan&)) {
    const Node layer = board.Group(std::move(name));
    for (const auto& root : maps.maps) {
        const Map& map = *root->Get<Map>();
        // Named by map type, not by position in `maps`, because UIMap::Show compares this name
        // with that of the current map.
        const Node child = layer.Group(UIMap::ChildName(static_cast<int>(map.mapType))).Hidden();
        fill(child, Plan{map});
        screen.allMaps.push_back(child);
    }
    return layer;
}

} // namespace

Ref<UIMap> BuildMinimap(Node parent, const MapManager& maps) {
    const Node screen = parent.Group(UIMap::kName).Hidden();
    // Added before the layers, since BuildFloorPlan looks for it among the parents.
    const auto map = screen.Add<UIMap>();
    screen.Solid("Backdrop", Palette::Dusk);
    screen.Group("Cover", Place::Filling({.left = kJoystickSide})).Pointer();

    const Node panel = screen.Image("Panel", "kit/panel_dark", {.size = kPanelSize});
    const Node board = panel.Group("Board", {.at = {kPlanX, 16}, .size = kPlanSize});
    // UIMap reads this by map type with `at`, which throws past the end. The entries are all
    // alike, as every plan is stretched to one size.
    map->MapsSize.assign(maps.maps.size(), kPlanSize);
    // The order of these groups is the order of drawing: plan, camera views, markers, names,
    // sabotage buttons. Moving a line changes what covers what.
    map->missionContent = BuildLayer(board, "Missions", *map, maps, BuildFloorPlan);
    map->monitorContent = BuildLayer(board, "Cameras", *map, maps, BuildCameraViews).Hidden();
    map->markers = board.Group("Markers");
    // No field keeps this layer, as it is never switched as a whole; its children still follow the
    // map through allMaps.
    BuildLayer(board, "Names", *map, maps, BuildNames);
    map->destroyContent = BuildLayer(board, "Sabotage", *map, maps, BuildSabotageButtons).Hidden();
    map->hint = panel.Label("Hint", {Anchor::Bottom, {kPlanX, 20}, {760, 30}}, {.size = 20, .outlined = true});

    const auto beside = [](float y) { return Place{Anchor::Right, {-kColumnInset, y}, {84, 84}}; };
    // Inside the corner: above it stand the top bar's buttons.
    panel.PictureButton("Close", "kit/close", {Anchor::TopRight, {-10, -10}}).OnClick(map, &UIMap::OnBack);
    panel.IconButton("BtnCameras", "minimap/camera", beside(170), "监控范围").OnClick(map, &UIMap::ToggleCameras);
    map->sabotageButton =
        panel.IconButton("BtnSabotage", "minimap/sabotage", beside(50), "搞破坏").OnClick(map, &UIMap::ToggleSabotage);
    return map;
}

// The marker has no target yet; UIMap::ShowAvatars gives it one through Init before enabling it.
Ref<MapPointAvatar> BuildMapPointAvatar(Node parent) {
    const Node place = parent.Group("Avatar", {});
    const auto marker = place.Add<MapPointAvatar>();
    marker->img = place.Image("Head", "figure/whole/goose_head", {.size = {32, 32}}, {.keepAspect = true});
    // Every marker looks alike: the map tells where players are, not who they are.
    marker->img->material = engine::Material::Palette(Palette::Cream, Palette::Amber, Palette::Cream);
    return marker;
}

Ref<MapPointMission> BuildMapPointMission(Node parent) {
    const auto sign = parent.Image("Task", "minimap/task", {.size = {26, 26}});
    // Signs are made when they are needed, perhaps after the heads, so the order of creation
    // cannot be relied on.
    sign.Object().SetSiblingIndex(0); // Under the players.
    Tween::Scale(sign, 1.2f, 0.6f).PingPong();
    const auto marker = sign.Add<MapPointMission>();
    marker->img = sign;
    return marker;
}
