/*
 * Pairs mission types with the functions that build their panels, in one constant table handed out
 * as a read-only view. A row makes a panel available to whoever reads the table; its builder must
 * take a parent node and the mission type.
 */
#include "core/kit/Node.h"
#include "tasks/MissionPanels.h"
#include "tasks/sabotage/FirePanels.h"
#include "tasks/sabotage/Task_FixLights.h"
#include "tasks/sabotage/Task_FixResetEnginePower.h"
#include "tasks/sabotage/Task_SabotageWatch.h"
#include "tasks/spaceship/ChecklistPanels.h"
#include "tasks/spaceship/SortingPanels.h"
#include "tasks/spaceship/Task_FixTV.h"
#include "tasks/spaceship/Task_FluffPillows.h"
#include "tasks/spaceship/Task_GarbageChute.h"
#include "tasks/spaceship/Task_ShowerDrain.h"
#include "tasks/spaceship/Task_TempMeter.h"
#include "tasks/spaceship/Task_TestAirLockDoor.h"
#include "tasks/spaceship/Task_WaterCoolerRepair.h"
#include "tasks/spaceship/WipingPanels.h"

namespace {

using enum MissionType;

// A type stands here once, but a builder may serve several: the four SabotageTask rows share
// BuildSabotageWatch, which gets the type as an argument and so can tell them apart. A new panel
// needs a row here and the header that declares its builder.
constexpr PanelRow kPanels[] = {
    {CleanDishes, BuildCleanDishes},
    {CleanPoolBalls, BuildCleanPoolBalls},
    {CleanManifolds, BuildCleanManifolds},
    {FixTV, BuildFixTV},
    {FluffPillows, BuildFluffPillows},
    {GarbageChute, BuildGarbageChute},
    {MedicalReport, BuildMedicalReport},
    {OrganizeBoxes, BuildOrganizeBoxes},
    {ReactorStatusCheck, BuildReactorStatusCheck},
    {RecalculateTrajectory, BuildRecalculateTrajectory},
    {ShowerDrain, BuildShowerDrain},
    {TempMeter, BuildTempMeter},
    {WaterCoolerRepair, BuildWaterCoolerRepair},
    {SubmitDailyReport, BuildSubmitDailyReport},
    {TestAirLockDoor, BuildTestAirLockDoor},

    {SabotageTask1, BuildSabotageWatch},
    {SabotageTask2, BuildSabotageWatch},
    {SabotageTask3, BuildSabotageWatch},
    {SabotageTask4, BuildSabotageWatch},

    {FixResetEnginePower, BuildFixResetEnginePower},
    {FixLights, BuildFixLights},
    {FixFireCafeteria, BuildFixFireCafeteria},
    {FixFireCommunications, BuildFixFireCommunications},
    {FixFireEngine, BuildFixFireEngine},
    {FixFireElectrical, BuildFixFireElectrical},
};

} // namespace

std::span<const PanelRow> SpaceshipPanels() {
    // The table has static storage, so the span stays valid for as long as the program runs, and
    // callers needn't copy it.
    return kPanels;
}
