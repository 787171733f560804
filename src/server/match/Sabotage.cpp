#include <algorithm>

#include "server/match/Rules.h"

// Emergencies, their repairs, and the doors.

namespace server::Sabotage {
namespace {

constexpr uint32_t kAllSwitchesOn = (1u << MatchRules::kSwitchCount) - 1;

/// A dead duck goes on sabotaging; a seeker out of lives does not.
bool IsSaboteur(const Player& player) {
    return player.Is(ActorType::Killer) || (player.Is(ActorType::Searcher) && player.alive);
}

bool Running(const MatchState& match, MissionType type) {
    return match.emergency && match.emergency->type == type;
}

void AnnounceSwitches(MatchState& match, PlayerId about) {
    match.Announce(about, Packet(BrocastType::SyncElectric).Write(static_cast<int32_t>(match.emergency->switches)));
}

void AnnounceCountdown(MatchState& match) {
    const Emergency& emergency = *match.emergency;
    if (emergency.deadline == kNever) return;
    const auto remaining = static_cast<float>(std::max(0.0, emergency.deadline - match.now));
    match.Announce(kNobody, Packet(BrocastType::SyncTaskTime).Write(uint8_t{1}).Write(emergency.type).Write(remaining));
}

Arena::Station NearestPlate(const MatchState& match, Vec2 position) {
    const auto distance = [&](const Arena::Station& plate) { return glm::distance(plate.position, position); };
    return std::ranges::min(match.arena.StationsOf(MissionType::Reactor), {}, distance);
}

} // namespace

bool IsSwitchboard(const MatchState& match, MissionType type) {
    return match.Classic() && match.arena.map == E_MapType::Planet && type == MissionType::FixLights;
}

bool Begin(Call& call) {
    auto& [match, random, saboteur, fields] = call;
    const auto type = static_cast<MissionType>(fields.ReadInt());
    if (!IsSaboteur(saboteur) || match.emergency || match.now + kTimeSlack < match.sabotageReadyAt) return false;
    const bool lights = type == MissionType::FixLights;
    if (!IsEmergency(type) || !(lights || match.Classic()) || match.arena.StationsOf(type).empty()) return false;

    match.emergency = Emergency{type, match.now, lights ? kNever : match.now + MatchRules::kEmergencyTime};
    match.Announce(saboteur.id, Packet(BrocastType::SyncSabotage).Write(type));
    AnnounceCountdown(match);
    if (IsSwitchboard(match, type)) {
        match.emergency->switches = random.Range(0, static_cast<int>(kAllSwitchesOn));
        AnnounceSwitches(match, kNobody);
    }
    return true;
}

bool ShutDoors(Call& call) {
    MatchState& match = call.match;
    const int32_t id = call.fields.ReadInt();
    // Hide and seek has no door buttons: a seeker puts out the lights only.
    if (!match.Classic() || !IsSaboteur(call.sender)) return false;
    if (std::ranges::count(match.arena.doors, id, &Arena::Door::id) == 0) return false;
    // Each client's button for the room comes back only as the doors open: they would stay shut for as long as
    // anybody kept asking.
    const auto shut = match.doorsShutUntil.find(id);
    if (shut != match.doorsShutUntil.end() && match.now + kTimeSlack < shut->second) return false;
    match.doorsShutUntil[id] = match.now + kDoorTime;
    return true;
}

bool FlipSwitch(Call& call) {
    auto& [match, random, player, fields] = call;
    const int index = fields.ReadByte();
    const bool wasOn = fields.ReadByte() != 0;
    if (!match.emergency || !IsSwitchboard(match, match.emergency->type)) return false;
    if (!player.Free() || index >= MatchRules::kSwitchCount) return false;
    if (!Tasks::AtStation(match, player, match.emergency->type)) return false;

    // Going by what the player saw keeps two who press the same switch from undoing each other.
    uint32_t& switches = match.emergency->switches;
    switches = wasOn ? switches & ~(1u << index) : switches | 1u << index;
    AnnounceSwitches(match, player.id);
    if (switches == kAllSwitchesOn) End(match, player.id);
    return true;
}

bool HoldPlate(Call& call) {
    auto& [match, random, player, fields] = call;
    const bool pressed = fields.ReadByte() != 0;
    if (!Running(match, MissionType::Reactor) || !player.Free()) return false;
    const Arena::Station plate = NearestPlate(match, player.position);
    if (pressed && !Movement::WithinUse(match, player, plate.position)) return false;

    player.plateHeld = pressed ? std::optional(plate.step) : std::nullopt;
    const auto holdsTheOther = [&](const Player& other) {
        return other.plateHeld && other.plateHeld != player.plateHeld;
    };
    if (pressed && std::ranges::any_of(match.players, holdsTheOther)) End(match, player.id);
    return true;
}

/// On the planet a client may say only this when it takes a plate or lets go, so it counts as doing so.
bool SignalPlate(Call& call) {
    const bool pressed = call.fields.ReadInt() == 1;
    Packet press;
    Call hold{call.match, call.random, call.sender, press.Write(pressed)};
    return HoldPlate(hold) && call.match.emergency;
}

/// Untold, the clients would go on offering only the second plate.
void DropPlate(MatchState& match, Player& player) {
    if (std::exchange(player.plateHeld, std::nullopt) != 0) return;
    match.Announce(player.id, Packet(BrocastType::SyncReactor2).Write(int32_t{0}));
}

bool ReportRepair(MatchState& match, const Player& player, MissionType type) {
    if (!Running(match, type)) return false;
    if (match.Classic()) {
        if (!player.Free() || type == MissionType::Reactor || IsSwitchboard(match, type)) return false;
        if (!Tasks::AtStation(match, player, type)) return false;
    } else if (match.now + kTimeSlack < match.emergency->since + MatchRules::kBlackoutTime) {
        return false;
    }
    End(match, player.id);
    return true;
}

void End(MatchState& match, PlayerId repairer) {
    const MissionType type = match.emergency->type;
    match.emergency.reset();
    match.repaired.push_back(type);
    match.sabotageReadyAt = match.now + MatchRules::kSabotageCooldown;
    for (Player& player : match.players) player.plateHeld.reset();
    match.Announce(repairer, Packet(BrocastType::SyncFinishTask).Write(type).Write(int32_t{Tasks::Progress(match)}));
}

void EverySecond(MatchState& match) {
    if (!match.emergency) return;
    AnnounceCountdown(match);
    if (!match.Classic() && match.now >= match.emergency->since + MatchRules::kBlackoutTime) End(match, kNobody);
}

} // namespace server::Sabotage
