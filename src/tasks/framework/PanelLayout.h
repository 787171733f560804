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
};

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
