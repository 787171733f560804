#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "server/bots/Navigator.h"
#include "server/match/MatchState.h"
#include "server/match/Player.h"

namespace server {

/// What the bots of all rooms share: names, the wardrobe, the skills' limits, and the maps, each read when it is first
/// needed.
class BotKit {
public:
    /// The wardrobe's size and the skills' limits come from the tables that the clients are served from `configFolder`.
    explicit BotKit(const std::filesystem::path& configFolder);

    /// How many there are of each piece of an outfit.
    const Outfit& Wardrobe() const { return wardrobe_; }
    /// How often each of Rariredo's skills may be used in a match, and for how long, the skill k at k - 1.
    const std::vector<SkillTerms>& Skills() const { return skills_; }
    Navigator& WaitingRoom();
    Navigator& Map(E_MapType map);

    /// A new bot whose name none of `others` has.
    Player Recruit(const std::vector<Player>& others, engine::RandomGenerator& random);

private:
    std::vector<std::string> names_;
    Outfit wardrobe_; ///< How many there are of each piece.
    std::vector<SkillTerms> skills_;
    PlayerId lastId_ = kLastAccountId;
    std::optional<Navigator> waitingRoom_;
    std::map<E_MapType, Navigator> maps_;
};

} // namespace server
