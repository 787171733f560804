/*
 * Maps each kind of planet mission to the function that builds its panel. The builders are
 * declared in the included headers and stand in one constant table, which `PlanetPanels` hands out
 * as a read-only view. A new panel needs its header here and a row in the table.
 */
#include "core/kit/Node.h"
#include "tasks/MissionPanels.h"
#include "tasks/planet/adjust/AdjustEngine.h"
#include "tasks/planet/adjust/AdjustRoute.h"
#include "tasks/planet/adjust/AdjustShield.h"
#include "tasks/planet/adjust/AdjustTemperature.h"
#include "tasks/planet/carry/CheckBoardingPass.h"
#include "tasks/planet/carry/CollectSpecimen.h"
#include "tasks/planet/carry/FillOxygenCarrier.h"
#include "tasks/planet/carry/StableWheel.h"
#include "tasks/planet/carry/TelescopeSearchAlien.h"
#include "tasks/planet/counting/CleanLeafes.h"
#include "tasks/planet/counting/CleanRocks.h"
#include "tasks/planet/counting/EmptyTheTrash.h"
#include "tasks/planet/hold/Electricity.h"
#include "tasks/planet/hold/EngineFuel.h"
#include "tasks/planet/hold/RefillWater.h"
#include "tasks/planet/maze/RepairClimate.h"
#include "tasks/planet/repair/FixElec.h"
#include "tasks/planet/repair/FixO2.h"
#include "tasks/planet/repair/FixRadio.h"
#include "tasks/planet/repair/FixReactor.h"
#include "tasks/planet/sequence/OpenReactor.h"
#include "tasks/planet/sequence/UnlockManifolds.h"
#include "tasks/planet/timed/DownloadData.h"
#include "tasks/planet/timed/MedScan.h"
#include "tasks/planet/timing/Calibrator.h"
#include "tasks/planet/timing/FixRocket.h"
#include "tasks/planet/timing/MSwipeCard.h"
#include "tasks/planet/timing/MonitorTree.h"
#include "tasks/planet/turning/InsertKeys.h"
#include "tasks/planet/turning/RepairWaterPipe.h"
#include "tasks/sabotage/Task_SabotageWatch.h"

namespace {

// A builder receives the mission type along with the parent, so one function can serve several
// types: the four sabotage rows share `BuildSabotageWatch`. Types 17 and 18 are two forms of one
// task with a builder each. Rows whose type is written as a number rely on that value in
// `MissionType`; renumbering the enum would leave this table compiling but pair those types with
// other panels.
constexpr PanelRow kPanels[] = {
    {MissionType{15}, BuildAdjustEngine},
    {MissionType{16}, BuildAdjustRoute},
    {MissionType{17}, BuildAdjustShield},
    {MissionType{18}, BuildAdjustShieldAlt},
    {MissionType{19}, BuildAdjustTemperature},
    {MissionType{20}, BuildCheckBoardingPass},
    {MissionType{21}, BuildCollectSpecimen},
    {MissionType{22}, BuildFillOxygenCarrier},
    {MissionType{23}, BuildStableWheel},
    {MissionType{24}, BuildTelescopeSearchAlien},
    {MissionType{25}, BuildRefillWater},
    {MissionType{26}, BuildEngineFuel},
    {MissionType{27}, BuildElectricity},
    {MissionType{28}, BuildOpenReactor},
    {MissionType{29}, BuildUnlockManifolds},
    {MissionType{30}, BuildRepairWaterPipe},
    {MissionType{31}, BuildInsertKeys},
    {MissionType{32}, BuildMedScan},
    {MissionType{33}, BuildDownloadData},
    {MissionType{34}, BuildRepairClimate},
    {MissionType{35}, BuildCalibrator},
    {MissionType{36}, BuildMonitorTree},
    {MissionType{37}, BuildSwipeCard},
    {MissionType{38}, BuildFixRocket},
    {MissionType{39}, BuildEmptyTheTrash},
    {MissionType{40}, BuildCleanRocks},
    {MissionType{41}, BuildCleanLeafes},

    {MissionType::SabotageTask1, BuildSabotageWatch},
    {MissionType::SabotageTask2, BuildSabotageWatch},
    {MissionType::SabotageTask3, BuildSabotageWatch},
    {MissionType::SabotageTask4, BuildSabotageWatch},

    {MissionType{1000}, BuildFixO2},
    {MissionType::FixLights, BuildFixElec},
    {MissionType{1002}, BuildFixRadio},
    {MissionType::Reactor, BuildFixReactor},
};

} // namespace

// The span refers to the table itself, which lives as long as the program, so it can be kept and
// nothing is copied.
std::span<const PanelRow> PlanetPanels() {
    return kPanels;
}
