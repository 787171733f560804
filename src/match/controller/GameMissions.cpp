#include "match/controller/GameController.h"

// PENDING(match): the task records, once their classes are here.
void GameController::InitMission() {}
void GameController::GenerateMisson() {}
std::shared_ptr<MissionCell> GameController::GetMissionCell(MissionType) const {
    return nullptr;
}
std::vector<std::shared_ptr<MissionCell>> GameController::GetActiveMissions() const {
    return {};
}
void GameController::ActivateMission(MissionType) {}
void GameController::MissionSuccess(int64_t, int) {}
void GameController::HandleMissionSuccess() {}
bool GameController::IsMissionComplete(MissionType) const {
    return false;
}
bool GameController::IsEmergencyMissionActive() const {
    return false;
}
void GameController::SyncMissionRemainTime(MissionType, float) {}
void GameController::CallRector(int) {}
