/*
 * Counts down as specimens are placed and finishes the task when the fourth lands.
 */
#include "tasks/planet/carry/CollectSpecimen.h"

#include "engine/base/Log.h"

using namespace engine;

void CollectSpecimen::CountSpecimen() {
    if (--finishTarget == 0) TheMissionComplete();
}

void CollectSpecimen::TheMissionComplete() {
    Log::Info("收集标本任务完成了！");
    Finish();
}
