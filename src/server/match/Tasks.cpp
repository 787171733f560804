#include <algorithm>

#include "server/match/Rules.h"

namespace server::Tasks {
namespace {

int CrewTasksDone(const Player& player) {
    return std::ranges::count_if(player.tasksDone, IsCrewTask);
}

/// Which four tasks the clients drew depends on their panels, so any four of the map's are taken.
bool MayReport(const MatchState& match, const Player& player, MissionType type) {
    if (!match.Classic() || std::ranges::count(player.tasksDone, type) > 0) return false;
    if (!AtStation(match, player, type)) return false;
    if (IsSabotageTask(type)) return player.Is(ActorType::Killer);
    return IsCrewTask(type) && CrewTasksDone(player) < MatchRules::kTasksEach;
}

} // namespace

/// Also taken during a meeting: a report that crosses the call is never sent again.
bool Finish(Call& call) {
    auto& [match, random, player, fields] = call;
    const auto type = static_cast<MissionType>(fields.ReadInt());
    if (IsEmergency(type)) return Sabotage::ReportRepair(match, player, type);
    if (!MayReport(match, player, type)) return false;

    player.tasksDone.push_back(type);
    match.Announce(player.id, Packet(BrocastType::SyncFinishTask).Write(type).Write(int32_t{Progress(match)}));
    return true;
}

bool ShowEffect(Call& call) {
    constexpr uint8_t kRockClearer = 1;
    // A duck's panel shows it to nobody: it would pass for a task done.
    return call.fields.ReadByte() <= kRockClearer && !call.sender.Is(ActorType::Killer);
}

bool WatchCameras(Call& call) {
    const bool on = call.fields.ReadByte() == 1;
    return !on || std::ranges::any_of(call.match.arena.cameraConsoles, [&](const Vec2& console) {
        return Movement::WithinUse(call.match, call.sender, console);
    });
}

bool AtStation(const MatchState& match, const Player& player, MissionType type) {
    return std::ranges::any_of(match.arena.StationsOf(type), [&](const Arena::Station& station) {
        return Movement::WithinUse(match, player, station.position);
    });
}

int Progress(const MatchState& match) {
    int done = 0;
    int total = 0;
    for (const Player& player : match.players) {
        if (!player.present || !player.Is(ActorType::Astronaut)) continue;
        done += CrewTasksDone(player);
        total += MatchRules::kTasksEach;
    }
    return total == 0 ? 0 : done * 100 / total;
}

} // namespace server::Tasks
