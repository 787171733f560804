#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/progress/LocalDB.h"
#include "engine/resources/Sprite.h"
#include "lobby/pass/PassTexts.h"
#include "lobby/shop/Wardrobe.h"

/// The day's ten steps of one row of the pass table. Each rewarded video of the day reaches one step.
class PassTrack {
public:
    static constexpr int kSteps = kPassSteps;

    /// What every second step lends, besides its gold: an item or a suit. Neither when the tables lack it.
    struct Prize {
        EquipType type = EquipType::Hat;
        Wardrobe::Item item;
        std::shared_ptr<SuitData> suit;

        engine::SpritePtr Icon() const;
        bool IsPet() const { return item && type == EquipType::Pet; }
    };
    struct Step {
        int gold = 0;
        Prize prize;
    };

    /// Of the first row that holds the server's time.
    static std::optional<PassTrack> Running();
    static int StepsReached();

    const std::vector<Step>& Steps() const { return steps_; }
    /// Pays every step that is reached and unclaimed, and queues what the reward pop-up should show: the highest step
    /// first and the gold last, captioned with `texts`. Answers that gold.
    int ClaimReachedSteps(const PassTexts& texts) const;

private:
    PassTrack(const std::string& gold, const std::string& rewards);

    std::vector<Step> steps_;
};
