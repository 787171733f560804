#pragma once

#include <string>
#include <vector>

#include "core/kit/Node.h"
#include "engine/scene/ErrorBoundary.h"
#include "tasks/framework/BaseMission.h"

/// Far enough down to be out of any window.
inline constexpr float kPanelSlideDistance = 760;

struct PanelLook {
    /// The machine, which gives the panel its size: at most 900×480.
    std::string picture;
    /// What to do, in one line.
    std::string hint;
    /// For a machine whose parts follow the finger: it is laid out in the touch space of `BaseMission::ScreenToUIPos`,
    /// one of whose units is `kTouchUnit` of the layout's. It looks as it would without.
    bool inTouchSpace = false;
};

/// Layout units to one of the touch space: in a 16:9 window, the layout's height is the touch space's 720 × 1.34.
inline constexpr float kTouchUnit =
    engine::Canvas::kLayoutSize.y / (BaseMission::kTouchWindow.y * BaseMission::kTouchScale);

/// Layout units to one of `node`'s, below its panel: 1 but on a machine in the touch space.
float UnitOf(const Node& node);

/// A picture that is as large on the screen on any machine; `place` is in the machine's units.
Widget<Image> BuildPart(const Node& machine, std::string name, std::string_view sprite, Place place,
                        const ImageLook& look = {});

/// Gives `panel`, which stands on a `Screen`, its machine with the hint, the close button and the way in and out.
Node BuildMachine(Ref<BaseMission> panel, const PanelLook& look);

/// A machine that slides in from below, and out again in the state "ToDown".
Node BuildSlidingMachine(Node screen, const PanelLook& look);

/// A hidden tick for the machine's corner.
Ref<Image> BuildVerdict(Node machine, std::string name);

template <class T>
struct BuiltPanel {
    Ref<T> task;
    /// Build the parts on it.
    Node machine;
};

/// A closed panel, named after its class; `tasks/spaceship/WipingLayout.cpp` is the model.
template <class T>
BuiltPanel<T> BuildPanel(Node parent, MissionType type, const PanelLook& look) {
    const auto task = parent.Screen(engine::TypeName(typeid(T))).Add<T>();
    task->missionType = type;
    return {task, BuildMachine(task, look)};
}

// A hand that shows the first move at each opening, until the player presses something. Points are the machine's.
void BuildTapCue(Node machine, Vec2 at);
void BuildHoldCue(Node machine, Vec2 at);
void BuildDragCue(Node machine, std::vector<Vec2> path);
