#include "server/bots/ClassicMind.h"

#include <algorithm>
#include <bit>

#include "server/match/Rules.h"

namespace server {
namespace {

constexpr float kResponderChance = 0.4f;
/// When an emergency has run this long, everybody goes.
constexpr double kEverybodyResponds = 18;
constexpr double kBodyMustLie = 3.5;
/// A body this near is seen at once; one further off is noticed by chance, in each thought, unless the bot is busy at
/// a station.
constexpr float kPlainSight = Suspicions::kBusySight;
constexpr float kNoticeChance = 0.05f;
constexpr float kAtStation = 0.6f;
/// A person begins one task in this time at most, and between two tasks looks about the rooms close by.
constexpr double kTaskPace = 75;
constexpr float kNearbySights = 20;

} // namespace

std::vector<Arena::Station> DrawChores(const Arena& arena, engine::RandomGenerator& random) {
    std::vector<MissionType> types;
    for (const auto& station : arena.stations) {
        if (IsCrewTask(station.type) && std::ranges::count(types, station.type) == 0) types.push_back(station.type);
    }
    random.Shuffle(types);
    types.resize(std::min<size_t>(types.size(), MatchRules::kTasksEach));

    std::vector<Arena::Station> chores;
    for (const MissionType type : types) std::ranges::reverse_copy(arena.StationsOf(type), std::back_inserter(chores));
    return chores;
}

ClassicMind::ClassicMind(Puppet& puppet, engine::RandomGenerator& random)
    : Mind(puppet, random),
      chores_(DrawChores(world_.arena, random)),
      strollsOwed_(random.Range(0, 2)),
      restUntil_(In(MatchRules::kRevealTime, MatchRules::kRevealTime + 2.5f)),
      startedAt_(world_.now),
      hungryAt_(In(45, 80)),
      sabotageAt_(In(50, 130)),
      proofWanted_(random.Range(1.5f, 3.5f)) {}

void ClassicMind::Think() {
    suspicions_.SetBusy(AtStation());
    if (Self().Free()) suspicions_.Attend();
    if (world_.InMeeting()) {
        if (!seated_) SitDown();
        Confer();
        return;
    }
    if (seated_) StandUp();
    if (world_.now >= restUntil_) Play();
}

void ClassicMind::Play() {
    const Player& self = Self();
    if (const Player* zavodar = world_.Find(self.swallowedBy)) return puppet_.Place(zavodar->position);
    if (self.Is(ActorType::Killer)) WreakHavoc();
    if (self.alive) {
        suspicions_.Watch();
        if (SeeToBody() || Repair() || Hunt() || RaiseAlarm()) return;
    }
    DoChores();
}

bool ClassicMind::SeeToBody() {
    const Player& self = Self();
    if (!Eats() && (self.Is(ActorType::Killer) || world_.ZavodarTime())) return false;

    const auto noticed = [&](const Body& body) {
        // A goose finds a professional's victim only by treading on it.
        const bool hidden = self.Is(ActorType::Astronaut) && world_.Find(body.killer)->Is(OccupationType::Killer);
        if (hidden && puppet_.DistanceTo(body.position) > MatchRules::kReportRange) return false;
        // One that has lain through a meeting is no news.
        const bool news = body.killer != self.id && body.since >= world_.phaseSince;
        if (!(Eats() || news) || !puppet_.Sees(body.position)) return false;
        return puppet_.DistanceTo(body.position) <= kPlainSight || (!AtStation() && random_.Chance(kNoticeChance));
    };
    const Body* body = world_.BodyOf(bodyFound_);
    if (!body) {
        const auto seen = std::ranges::find_if(world_.bodies, noticed);
        if (seen == world_.bodies.end()) return false;
        body = &*seen;
        bodyFound_ = body->victim;
        suspicions_.FoundBody(*body);
        // It takes a moment to understand what it sees.
        reactAt_ = In(0.6f, 1.8f);
        puppet_.Halt();
    }
    if (world_.now < reactAt_) return true;

    if (!puppet_.Visit(Puppet::GroundUnder(body->position), Eats() ? kBodyMustLie : random_.Range(0.8f, 2.0f)))
        return true;
    const auto meal = self.Is(OccupationType::Vulture) ? BrocastType::SyncVultureKill : BrocastType::SyncEatDeadBody;
    puppet_.Send(Packet(Eats() ? meal : BrocastType::SyncReportDeadBody).Write(std::exchange(bodyFound_, kNobody)));
    return true;
}

/// For a crime that left no body to report.
bool ClassicMind::RaiseAlarm() {
    const Player& self = Self();
    if (self.Is(ActorType::Killer) || self.calledMeeting || world_.emergency || world_.ZavodarTime()) return false;
    const Player* prime = suspicions_.Prime();
    if (!prime || suspicions_.Of(*prime) < Suspicions::kCertain || prime->id == ownSuspect_) return false;
    if (puppet_.Visit(world_.arena.emergencyButton, 1)) puppet_.Send(Packet(BrocastType::SyncEmergency));
    return true;
}

bool ClassicMind::Repair() {
    if (!world_.emergency || Self().Is(ActorType::Killer)) return false;
    const Emergency emergency = *world_.emergency;
    if (std::exchange(emergencySince_, emergency.since) != emergency.since) {
        respondAt_ = random_.Chance(kResponderChance) ? In(3, 9) : emergency.since + kEverybodyResponds;
    }
    if (world_.now < respondAt_) return false;

    const auto stations = world_.arena.StationsOf(emergency.type);
    if (emergency.type == MissionType::Reactor) {
        HoldPlate(stations);
    } else if (Sabotage::IsSwitchboard(world_, emergency.type)) {
        WorkSwitchboard(stations.at(0).position);
    } else if (puppet_.Visit(stations.at(0).position, random_.Range(4.0f, 6.0f))) {
        puppet_.Send(Packet(BrocastType::SyncFinishTask).Write(emergency.type));
    }
    return true;
}

void ClassicMind::WorkSwitchboard(Vec2 station) {
    if (!puppet_.Visit(station, 1.5)) return;
    const auto firstOff = static_cast<uint8_t>(std::countr_one(world_.emergency->switches));
    puppet_.Send(Packet(BrocastType::SyncElectric).Write(firstOff).Write(false));
}

/// The clients show the second plate only while the first is held, so the first comes first.
void ClassicMind::HoldPlate(const std::vector<Arena::Station>& plates) {
    if (Self().plateHeld) return;
    const auto holds = [](const Player& player) { return player.plateHeld == 0; };
    const bool second = std::ranges::any_of(world_.players, holds);
    if (!puppet_.Visit((second ? plates.back() : plates.front()).position, 1)) return;
    puppet_.Send(Packet(BrocastType::SyncReactor).Write(true));
    if (!second) puppet_.Send(Packet(BrocastType::SyncReactor2).Write(int32_t{1}));
}

bool ClassicMind::AtStation() const {
    return !chores_.empty() && glm::distance(puppet_.Feet(), chores_.back().position) < kAtStation;
}

/// A duck goes through the same motions, for show.
void ClassicMind::DoChores() {
    if (strollsOwed_ > 0 || chores_.empty() || world_.now < nextTaskAt_) {
        if (Stroll(kNearbySights) && strollsOwed_ > 0) --strollsOwed_;
        return;
    }
    const Arena::Station station = chores_.back();
    // The later steps of a task go quicker, the panel being known by then.
    if (!puppet_.Visit(station.position, midTask_ ? random_.Range(5.0f, 8.0f) : random_.Range(10.0f, 16.0f))) return;
    chores_.pop_back();
    midTask_ = !chores_.empty() && chores_.back().type == station.type;
    if (midTask_) return;
    puppet_.Send(Packet(BrocastType::SyncFinishTask).Write(station.type));
    strollsOwed_ = random_.Range(1, 3);
    nextTaskAt_ = startedAt_ + ++tasksDone_ * kTaskPace;
    ForgetStroll();
}

} // namespace server
