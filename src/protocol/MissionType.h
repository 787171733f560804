/*
 * Numbers the missions in bands, which the three predicates below test by range, so a new
 * enumerator's value decides its kind.
 */
#pragma once

#include <cstdint>

/// A task or a repair. The planet's crew tasks take the unnamed numbers 15 to 41.
enum class MissionType : int32_t {
    None = -1,
    CleanDishes = 0,
    CleanPoolBalls,
    CleanManifolds,
    FixTV,
    FluffPillows,
    GarbageChute,
    MedicalReport,
    OrganizeBoxes,
    ReactorStatusCheck,
    RecalculateTrajectory,
    ShowerDrain,
    TempMeter,
    WaterCoolerRepair,
    SubmitDailyReport,
    TestAirLockDoor,

    SabotageTask1 = 100,
    SabotageTask2,
    SabotageTask3,
    SabotageTask4,

    FixResetEnginePower = 1000,
    FixLights,
    FixFireCafeteria,
    FixFireCommunications,
    FixFireEngine,
    FixFireElectrical,
    Reactor = 10002,
};

constexpr bool IsCrewTask(MissionType type) {
    // A range rather than a list, so that the unnamed 15 to 41 pass too; `None` (-1) does not.
    return type >= MissionType::CleanDishes && type < MissionType::SabotageTask1;
}

constexpr bool IsSabotageTask(MissionType type) {
    return type >= MissionType::SabotageTask1 && type <= MissionType::SabotageTask4;
}

constexpr bool IsEmergency(MissionType type) {
    // There is no upper bound, so `Reactor` (10002) counts, while 104 to 999 fit none of the three
    // predicates.
    return type >= MissionType::FixResetEnginePower;
}
