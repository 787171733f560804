#include "tasks/MissionPanels.h"
#include "tasks/sabotage/Task_SabotageWatch.h"
#include "tasks/spaceship/WipingPanels.h"
#include "ui/kit/Node.h"

namespace {

using enum MissionType;

constexpr PanelRow kPanels[] = {
    {CleanDishes, BuildCleanDishes},     {CleanPoolBalls, BuildCleanPoolBalls}, {CleanManifolds, BuildCleanManifolds},

    {SabotageTask1, BuildSabotageWatch}, {SabotageTask2, BuildSabotageWatch},   {SabotageTask3, BuildSabotageWatch},
    {SabotageTask4, BuildSabotageWatch},
};

} // namespace

std::span<const PanelRow> SpaceshipPanels() {
    return kPanels;
}
