/*
 * Ties each stored progress value to its key text, its type and the value read while nothing is
 * stored. A `ProgressKey` fills its pattern with the parts it is given and passes the finished key
 * to `DataPersist`, choosing the text or integer call by its type at compile time. The constants
 * in `ProgressKeys` are stateless descriptions, so callers share them freely and the data stays in
 * the store.
 */
#pragma once

#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "app/global/GameEnums.h"
#include "app/progress/DataPersist.h"

/// One value of the player's progress, or a family of them: each "{}" of the pattern takes a name or a number.
/// A `bool` is stored as 1 or 0.
template <class Value>
struct ProgressKey {
    static constexpr bool kIsText = std::is_same_v<Value, std::string>;

    const char* pattern;
    // Text fallbacks are plain character pointers so that the keys can be compile-time constants.
    // Left out, the fallback is 0 for numbers but a null pointer for text, so each text key below
    // names one.
    std::conditional_t<kIsText, const char*, int> fallback{};

    // The parts must come in the order of the pattern's placeholders, and `Set` needs the same
    // ones to reach the same value. For a `bool`, any stored number above 0 reads as true.
    Value Get(const auto&... parts) const {
        if constexpr (kIsText)
            return DataPersist::GetString(Name(parts...), fallback);
        else if constexpr (std::is_same_v<Value, bool>)
            return DataPersist::GetInt(Name(parts...), fallback) > 0;
        else
            return DataPersist::GetInt(Name(parts...), fallback);
    }

    void Set(const Value& value, const auto&... parts) const {
        if constexpr (kIsText)
            DataPersist::SetString(Name(parts...), value);
        else
            DataPersist::SetInt(Name(parts...), value);
    }

    // The pattern is a member, not a literal at the call, so fmt checks it at run time: too few
    // parts throw instead of failing to compile.
    std::string Name(const auto&... parts) const { return fmt::format(fmt::runtime(pattern), Plain(parts)...); }

private:
    // Enums go into a key as their numbers, so renumbering an enum such as `EquipType` changes the
    // stored keys too.
    template <class Part>
    static auto Plain(const Part& part) {
        if constexpr (std::is_enum_v<Part>)
            return static_cast<int>(part);
        else
            return part;
    }
};

/// The keys of the progress file. They are a stored format: changing one loses that value for every player.
namespace ProgressKeys {

// The fallback of both day keys, so a fresh store reads as a day long past.
inline constexpr const char* kLongAgo = "2020年12月1日";

// Cosmetics.
inline constexpr ProgressKey<std::string> kWorn{"SE_{}", kDefaultItem};
// For the name "duck" and a type numbered 2 the key is "ES_duck_2".
inline constexpr ProgressKey<bool> kOwned{"ES_{}_{}"};
inline constexpr ProgressKey<int> kPaid{"EV_{}_{}"};
inline constexpr ProgressKey<int> kPetChips{"PC_{}_{}"};
inline constexpr ProgressKey<int> kGrantEnd{"ClockTime_{}"};
inline constexpr ProgressKey<int> kColor{"DefC"};
inline constexpr ProgressKey<int> kShopTab{"LB", 1};
inline constexpr ProgressKey<int> kSuitPaid{"SU_{}"};
inline constexpr ProgressKey<int> kSuitPartCredited{"SUST_{}{}"};

// Trials.
inline constexpr ProgressKey<bool> kTrial{"Trial"};
inline constexpr ProgressKey<std::string> kWornBeforeTrial{"RC_{}", kDefaultItem};
// Reads as -1 while nothing is stored, which keeps it apart from a stored 0.
inline constexpr ProgressKey<int> kTrialSuit{"TR", -1};
// The final underscore belongs to the key; there is no placeholder after it.
inline constexpr ProgressKey<std::string> kTrialPet{"TRPET_", kDefaultItem};

// Gold, coupons and the coupon event.
inline constexpr ProgressKey<int> kGold{"GOLD"};
inline constexpr ProgressKey<int> kGoldAwards{"GOLDNUM"};
inline constexpr ProgressKey<std::string> kGoldDay{"GOLDDAY", kLongAgo};
inline constexpr ProgressKey<int> kGain{"GA"};
inline constexpr ProgressKey<int> kCoupons{"COUNUM"};
inline constexpr ProgressKey<int> kNewCoupons{"NEWCOU_{}"};
inline constexpr ProgressKey<int> kCouponAds{"COUADNUM_{}"};
inline constexpr ProgressKey<int> kPool{"PON_N"};
inline constexpr ProgressKey<int> kPoolDraws{"LOTNUM_{}"};
inline constexpr ProgressKey<int> kPoolPrizeWon{"HAGOT_{}_{}"};
inline constexpr ProgressKey<int> kPoolCounts{"PONDOVER{}"};

// The day's counters and the pass.
inline constexpr ProgressKey<std::string> kDay{"DAY", kLongAgo};
inline constexpr ProgressKey<int> kGrowingPrice{"Switch_On"};
inline constexpr ProgressKey<int> kTask{"TASK_{}"};
inline constexpr ProgressKey<int> kPopupSteps{"PopupProNum_{}"};
inline constexpr ProgressKey<int> kVideosToday{"GATA_PASS"};
inline constexpr ProgressKey<int> kCloseAdVideos{"GATA_PASS_CLOSE"};
inline constexpr ProgressKey<bool> kPassClaimed{"GATA_PASS_SIGN_{}"};

// Rariredo's skills.
inline constexpr ProgressKey<int> kSkillUses{"{}Skill_{}"};
inline constexpr ProgressKey<int> kSkillDrawAds{"Skill_TenDrawAD"};
// Skill 3 gives "Skill_3" here, while its uses of kind 1 are kept under "3Skill_1", so the two
// families do not meet.
inline constexpr ProgressKey<int> kSkillPurchases{"Skill_{}"};
inline constexpr ProgressKey<bool> kSkillTrial{"Skill_Trail"};

// The player.
inline constexpr ProgressKey<std::string> kPlayerName{"PlayerName", ""};
inline constexpr ProgressKey<std::string> kWaitingFeedback{"WaitingFeedback", "[]"};
inline constexpr ProgressKey<int> kLanguage{"Language"};
inline constexpr ProgressKey<int> kRoleTips{"NewPlayerTip_{}"};
inline constexpr ProgressKey<int> kGameRounds{"GameRounds"};
inline constexpr ProgressKey<int> kVideosEver{"REWARD_COUNT_"};

} // namespace ProgressKeys
