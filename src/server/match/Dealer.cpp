/*
 * Deals one role to each claim. The constructor settles the claims that fit the mode and lines up
 * the remaining players in `open_`; `Classic` or `Rariredo` then hands out roles from the back of
 * that line until it is empty. Hunters go first, because players with a ghost card stand at the
 * back. A `Deal` is used up by one such call.
 */
#include "server/match/Dealer.h"

#include <algorithm>

#include "engine/base/Checked.h"

namespace server {
namespace {

using enum OccupationType;

constexpr OccupationType kGooseOccupations[] = {Imitate, Psychic, Justice, Sheriff, Dorado, Detective, Star, Exequy};
constexpr OccupationType kDuckOccupations[] = {EatBirdDuck, Mute, Killer, Espionage, Assassin, Thief, SerialKiller};
constexpr OccupationType kNeutralOccupations[] = {GoofyBird, DuelGoofyBird, Dove, Zavodar, Vulture};

constexpr float kGooseOccupationChance = 0.55f;
constexpr float kDuckOccupationChance = 0.75f;
constexpr float kNeutralChance = 0.7f;
constexpr int kFewestPlayersForNeutrals = 7;

/// One deal: fills the roles that are still open, in a random order of the players.
class Deal {
public:
    Deal(GameMode mode, std::span<const Claim> claims, engine::RandomGenerator& random)
        : claims_(claims), random_(random), roles_(claims.size()) {
        for (int i = 0; i < engine::Count(claims); ++i) {
            const auto& role = claims[i].role;
            // Relies on the order of `ActorType`: sides from `Disguiser` on belong to Rariredo,
            // those before it to Classic. A claim from the other mode leaves its player open.
            if (role && (role->side >= ActorType::Disguiser) == (mode == GameMode::Rariredo)) {
                roles_[i] = *role;
            } else {
                open_.push_back(i);
            }
        }
        random.Shuffle(open_);
        // Moves ghost cards to the back, where `Give` takes from. If the shuffle gives 3, 2, 0, 1
        // and player 2 has a card, the line becomes 3, 0, 1, 2 and player 2 is dealt first.
        std::ranges::stable_partition(open_, [&](int i) { return !claims[i].ghostCard; });
    }

    std::vector<Role> Classic() {
        while (HunterWanted(ActorType::Killer)) {
            Give({ActorType::Killer, DrawUnused(kDuckOccupations, kDuckOccupationChance)});
        }
        DealNeutrals();
        while (!open_.empty()) Give({ActorType::Astronaut, DrawUnused(kGooseOccupations, kGooseOccupationChance)});
        return roles_;
    }

    std::vector<Role> Rariredo() {
        while (HunterWanted(ActorType::Searcher)) Give({ActorType::Searcher});
        while (!open_.empty()) Give({ActorType::Disguiser});
        return roles_;
    }

private:
    bool HunterWanted(ActorType side) const {
        if (open_.empty()) return false;
        // A ghost card is honoured even beyond `HunterCount`. Otherwise claimed hunters count too:
        // with nine players and one claimed duck, one more is dealt.
        return claims_[open_.back()].ghostCard || Dealt(side) < HunterCount(engine::Count(roles_));
    }

    void DealNeutrals() {
        // Two open seats are needed because the neutral drawn may be `DuelGoofyBird`, which takes
        // a partner.
        const bool room = engine::Count(roles_) >= kFewestPlayersForNeutrals && open_.size() >= 2;
        if (room && Dealt(ActorType::Neutral) == 0 && random_.Chance(kNeutralChance)) {
            Give({ActorType::Neutral, random_.Pick(kNeutralOccupations)});
        }
        // Pairs a bird that was claimed as well as one just drawn, whatever the number of players.
        // It stays alone only if no seat is open.
        if (Dealt(DuelGoofyBird) == 1 && !open_.empty()) Give({ActorType::Neutral, DuelGoofyBird});
    }

    OccupationType DrawUnused(std::span<const OccupationType> pool, float chance) {
        std::vector<OccupationType> unused;
        std::ranges::copy_if(pool, std::back_inserter(unused), [&](auto occupation) { return Dealt(occupation) == 0; });
        // Once the pool is used up the rest get `NoOccupation`, so dealing adds no occupation from
        // it twice.
        return !unused.empty() && random_.Chance(chance) ? random_.Pick(unused) : NoOccupation;
    }

    // `open_` must not be empty; the callers check that first.
    void Give(Role role) {
        roles_[open_.back()] = role;
        open_.pop_back();
    }

    int Dealt(ActorType side) const { return std::ranges::count(roles_, side, &Role::side); }
    int Dealt(OccupationType occupation) const { return std::ranges::count(roles_, occupation, &Role::occupation); }

    std::span<const Claim> claims_;
    engine::RandomGenerator& random_;
    std::vector<Role> roles_;
    std::vector<int> open_; ///< Dealt from the back, where the ghost cards are.
};

} // namespace

std::vector<Role> DealRoles(GameMode mode, std::span<const Claim> claims, engine::RandomGenerator& random) {
    Deal deal(mode, claims, random);
    return mode == GameMode::Classic ? deal.Classic() : deal.Rariredo();
}

} // namespace server
