#include "tasks/MissionPanels.h"
#include "tasks/sabotage/Task_SabotageWatch.h"
#include "ui/kit/Node.h"

namespace {

constexpr PanelRow kPanels[] = {
    // PENDING(planet): a row such as {MissionType{15}, BuildAdjustEngine} for each of the tasks 15 to 41

    {MissionType::SabotageTask1, BuildSabotageWatch},
    {MissionType::SabotageTask2, BuildSabotageWatch},
    {MissionType::SabotageTask3, BuildSabotageWatch},
    {MissionType::SabotageTask4, BuildSabotageWatch},

    // PENDING(planet): the repairs 1000 to 1002 and 10002
};

} // namespace

std::span<const PanelRow> PlanetPanels() {
    return kPanels;
}
