/*
 * Turns a task type into readable text through a table in the order of the enum, shifted by one
 * because the enum starts at -1.
 */
#include "tasks/bench/TaskType.h"

#include <array>

std::string NameOf(TaskType type) {
    // clang-format off
    static constexpr std::array kNames{
        "None", "FixTV", "FluffPillows", "MedicalReport", "OrganizeBoxes", "ShowerDrain", "CleanPoolBalls",
        "CleanDishes", "CleanManifolds", "GarbageChute", "TempMeter", "WaterCoolerRepair", "ReactorStatusCheck",
        "RecalculateTrajectory", "SabotageTask1", "SabotageTask2", "SabotageTask3", "SabotageTask4",
        "FixResetEnginePower", "FixLights", "FixFireEngine", "FixFireCafeteria", "FixFireCommunications",
        "FixFireElectrical"};
    // clang-format on
    const size_t index = static_cast<size_t>(type) + 1;
    // FixTV is 0 and reads entry 1. A value below -1 wraps to a huge index, so it ends up as
    // digits just like one past the end.
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}
