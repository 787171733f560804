/*
 * Decides whom a `ClassicMind` goes after and when. `Hunt` waits out the timers, has
 * `ChooseQuarry` find a player that `IsPrey` allows, closes in and leaves the act to `Strike`,
 * which sets the next wait in `hungryAt_`. `WreakHavoc` starts sabotages on a timer of its own,
 * and `Eats` tells `SeeToBody` whether a body is a meal.
 */
#include <algorithm>

#include "server/bots/ClassicMind.h"
#include "server/match/Rules.h"

namespace server {
namespace {

using enum OccupationType;

constexpr float kStrikeRange = 1.6f;
/// Less than a goose can see, so now and then a killer overlooks a witness.
constexpr float kWariness = 5.2f;
/// A person is spared until the first meeting, or for this long, and so gets to play.
constexpr double kGraceForPeople = 80;

} // namespace

bool ClassicMind::Eats() const {
    return Self().Is(Vulture) || (Self().Is(EatBirdDuck) && Self().uses == 0);
}

bool ClassicMind::IsPrey(const Player& other) const {
    const Player& self = Self();
    if (!other.Free() || other.id == self.id) return false;
    if (self.Is(Dove)) return !marked_.contains(other.id);
    if (self.Is(Sheriff) || (self.Is(Justice) && self.uses == 0)) {
        return suspicions_.Of(other) >= Suspicions::kCertain || (world_.ZavodarTime() && other.Is(Zavodar));
    }
    // The order matters: Dove and Sheriff have returned by now, so this grace does not hold them
    // back.
    if (!other.isBot && world_.meetingsHeld == 0 && world_.PhaseTime() < kGraceForPeople) return false;
    if (self.Is(DuelGoofyBird)) return other.Is(DuelGoofyBird) && std::ssize(self.tasksDone) >= Kills::kDuelTasks;
    // Ducks spare an Imitate as they spare each other, until Zavodar time.
    if (self.Is(ActorType::Killer)) return !other.Is(ActorType::Killer) && (!other.Is(Imitate) || world_.ZavodarTime());
    return self.Is(Zavodar);
}

bool ClassicMind::Unwatched(const Player& quarry) const {
    const bool duck = Self().Is(ActorType::Killer);
    return std::ranges::none_of(world_.players, [&](const Player& other) {
        // To a duck, other ducks and an Imitate are no witnesses.
        const bool ally = duck && (other.Is(ActorType::Killer) || other.Is(Imitate));
        return other.id != quarry.id && !ally && puppet_.DistanceTo(other.position) < kWariness && puppet_.Sees(other);
    });
}

const Player* ClassicMind::ChooseQuarry() const {
    const Player& self = Self();
    const bool stealthy = (self.Is(ActorType::Killer) || self.Is(Zavodar)) && !world_.ZavodarTime();
    // Takes the first match in player order, not the nearest.
    for (const Player& other : world_.players) {
        // A duellist has an arrow to its rival.
        if (!IsPrey(other) || !(self.Is(DuelGoofyBird) || puppet_.Sees(other))) continue;
        if (!stealthy || Unwatched(other)) return &other;
    }
    return nullptr;
}

bool ClassicMind::Hunt() {
    const Player& self = Self();
    const auto unmarked = [&](const Player& other) { return IsPrey(other); };
    // This comes before the timers, so a Dove claims its win without waiting out a cooldown.
    // Players who are not free need no mark.
    if (self.Is(Dove) && std::ranges::none_of(world_.players, unmarked)) {
        puppet_.Send(Packet(BrocastType::SyncNeutralWin).Write(Dove));
    }
    // The latest timer decides: with 40, 55 and 0, the hunt resumes at 55.
    if (world_.now < std::max({hungryAt_, self.killReadyAt, self.skillReadyAt})) return false;

    const Player* quarry = ChooseQuarry();
    // Being in range is not enough, as something may block the view. A chosen quarry takes up the
    // thought even without a strike, so that chores do not draw the bot away.
    if (quarry && CloseIn(*quarry, kStrikeRange) && puppet_.Sees(*quarry)) Strike(*quarry);
    return quarry != nullptr;
}

void ClassicMind::Strike(const Player& quarry) {
    const Player& self = Self();
    if (self.Is(Dove)) {
        // Nothing is sent here: the mark exists only in `marked_`, which `StandUp` empties after a
        // meeting.
        marked_.insert(quarry.id);
        hungryAt_ = world_.now + Kills::kSkillCooldown;
        return;
    }
    hungryAt_ = self.Is(Zavodar) ? In(12, 22) : In(32, 55);
    ForgetStroll();
    strollsOwed_ = std::max(strollsOwed_, 1);
    if (self.Is(Zavodar)) return puppet_.Send(Packet(BrocastType::SyncZavodarKill).Write(quarry.id));

    puppet_.Place(quarry.position);
    puppet_.Send(Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(quarry.id));
    // Checked after the kill is sent, so that the killer reports a Dorado's body only if the
    // quarry is dead.
    if (quarry.Is(Dorado) && !quarry.alive && !world_.ZavodarTime()) {
        puppet_.Send(Packet(BrocastType::SyncReportDeadBody).Write(quarry.id));
    }
}

void ClassicMind::WreakHavoc() {
    if (world_.now < sabotageAt_) return;
    // Set before the checks, so a blocked attempt costs a whole new wait instead of being retried
    // in the next thought.
    sabotageAt_ = In(70, 140);
    if (world_.emergency || world_.now < world_.sabotageReadyAt) return;

    std::vector<MissionType> emergencies;
    for (const auto& station : world_.arena.stations) {
        // Counting only step 0 keeps an emergency's later steps from listing it again and skewing
        // the draw.
        if (IsEmergency(station.type) && station.step == 0) emergencies.push_back(station.type);
    }
    if (!emergencies.empty()) puppet_.Send(Packet(BrocastType::SyncSabotage).Write(random_.Pick(emergencies)));
}

} // namespace server
