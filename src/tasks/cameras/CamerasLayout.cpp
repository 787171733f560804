/*
 * Builds the camera screen: a sliding machine with static at the back, a hidden console for each
 * map, and a sheet of glass and the buttons in front. Each console gets its pages from the
 * "camera" objects in that map's file. UIMonitoring later shows the console of the current map and
 * pages through it.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/base/TiledMap.h"
#include "match/map/MapManager.h"
#include "tasks/cameras/CameraFeed.h"
#include "tasks/cameras/UIMonitoring.h"
#include "tasks/framework/PanelLayout.h"

using namespace engine;

namespace {

const Place kGlass{.at = {0, 24}, .size = {672, 378}};

/// The picture comes out of the static when its page is switched on.
AnimatorController TuningIn() {
    // Opacity runs from 0.3 to 1, so halfway through the 0.2 seconds it is 0.65 and the static
    // still shows through.
    const auto fade = [](SceneObject& feed, float progress) { feed.Get<Image>()->SetAlpha(0.3f + 0.7f * progress); };
    return {.states = {{"Off", {}}, {"On", {.seconds = 0.2f, .pose = fade}}},
            .transitions = {{"Off", "On", {{"on", true}}}}};
}

// Screens, animators and prompts are filled in the same pass, so one page number fits all three
// lists. UIMonitoring pages up to kPages - 1 and looks pages up with a bounds check, so a map's
// file needs that many cameras.
void BuildConsole(Node machine, const Map& map) {
    const Node root = machine.Group("Console").Hidden();
    const auto console = root.Add<UIMonitoringSecond>();
    console->mapType = map.mapType;
    const Node pictures = root.Group("Pictures");
    console->pictures = pictures;

    for (int page = 0; const TiledObject* camera : map.file->OfType("camera")) {
        // Pages start hidden, and UIMonitoringSecond::ShowScreen reveals one at a time, so a
        // single feed renders.
        const Node feed = pictures.Image(fmt::format("Feed{}", page), {}, kGlass).Hidden();
        // The camera object doesn't hold its own region: its "view" property is the id of another
        // object, whose bounds are filmed.
        feed.Add<CameraFeed>(map.file->ById(camera->Int("view")).bounds);
        console->screens.push_back(feed);
        console->anims.push_back(feed.Add<Animator>(TuningIn()));

        const Node prompt = root.Group(fmt::format("Prompt{}", page)).Hidden();
        prompt.Label("Name", {.at = {-150, -198}, .size = {300, 38}},
                     {.text = camera->Text("label"), .color = Palette::Leaf});
        // The lamp moves 46 units right per page, from x = 70 on page 0 to 300 on page 5, marking
        // the page in view.
        prompt.Image("Lamp", "tasks/common/lamp_green", {.at = Vec2(70 + 46 * page, -198), .size = {48, 48}});
        console->prompts.push_back(prompt);
        ++page;
    }
}

} // namespace

Ref<UIMonitoring> BuildMonitoring(Node parent, const MapManager& maps) {
    const Node screen = parent.Screen(UIMonitoring::kName);
    const auto monitoring = screen.Add<UIMonitoring>();
    const Node machine = BuildSlidingMachine(screen, {"tasks/monitor/desk", "点击箭头切换摄像头"});

    // Creation order is drawing order here: static, then pictures, then glass. Moving this below
    // the consoles would cover the feeds.
    machine.Image("Static", "tasks/tv/noise_0", kGlass).Add<Animator>(AnimationClip::Loop("tasks/tv/noise"));
    for (const auto& map : maps.maps) BuildConsole(machine, *map->Get<Map>());
    machine.Image("Glass", "tasks/monitor/glass", {.at = kGlass.at});

    // UIMonitoring::OnClick tells the buttons apart by these object names, so renaming one here
    // disconnects it.
    machine.IconButton("Button_Left", "icons/left", {.at = {-394, 24}}).OnClick(monitoring, &UIMonitoring::OnClick);
    machine.IconButton("Button_Right", "icons/right", {.at = {394, 24}}).OnClick(monitoring, &UIMonitoring::OnClick);
    machine.CloseButton("BtnClose").OnClick(monitoring, &UIMonitoring::OnClick);
    return monitoring;
}
