#pragma once

#include <string>

/// Names a panel of the test bench. The numbers are not those of `MissionType`.
// clang-format off
enum class TaskType {
    None = -1, FixTV, FluffPillows, MedicalReport, OrganizeBoxes, ShowerDrain, CleanPoolBalls, CleanDishes,
    CleanManifolds, GarbageChute, TempMeter, WaterCoolerRepair, ReactorStatusCheck, RecalculateTrajectory,
    SabotageTask1, SabotageTask2, SabotageTask3, SabotageTask4, FixResetEnginePower, FixLights, FixFireEngine,
    FixFireCafeteria, FixFireCommunications, FixFireElectrical,
};
// clang-format on

/// The enumerator's name, or the number where there is none.
std::string NameOf(TaskType type);
