/*
 * Keeps who follows and likes whom in the account store, and pushes each change to the players it
 * concerns. The store is changed first and the pushes go out only when it reports a change, so a
 * repeated request pushes nothing. Places are held twice: `SetLocation` stores a displaced point,
 * which is what others are measured to, and keeps the point as told in memory, from which `Near`
 * measures the account's own distances.
 */
#include "server/gate/Friends.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <sodium.h>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "protocol/Social.pb.h"
#include "server/gate/Players.h"
#include "server/store/Accounts.h"

namespace server {
namespace {

/// Which of the receiver's lists a push is about.
enum class List : int32_t { Idols = 0, Fans = 1 };

D2C_SyncFriendAdd Added(List list, C_FriendData player) {
    D2C_SyncFriendAdd push;
    push.set_isfans(static_cast<int32_t>(list));
    *push.mutable_cfrienddata() = std::move(player);
    return push;
}

D2C_SyncFriendRemove Removed(List list, AccountId player) {
    D2C_SyncFriendRemove push;
    push.set_isfans(static_cast<int32_t>(list));
    push.set_accountid(player);
    return push;
}

constexpr double kEarthRadius = 6'371'000;
constexpr double kRadians = std::numbers::pi / 180;

/// Along the ground, by the haversine formula.
double MetresBetween(const Location& a, const Location& b) {
    const auto haversine = [](double degrees) { return std::pow(std::sin(degrees * kRadians / 2), 2); };
    const double parallels = std::cos(a.latitude * kRadians) * std::cos(b.latitude * kRadians);
    const double arc = haversine(b.latitude - a.latitude) + parallels * haversine(b.longitude - a.longitude);
    // Rounding can lift the sum a hair above 1 for points on opposite sides of the globe; `asin`
    // would then give NaN, which has no place in the order that `Near` sorts by.
    return 2 * kEarthRadius * std::asin(std::sqrt(std::min(arc, 1.0)));
}

/// As the list shows it: whole metres below a kilometre, whole kilometres from there on, both cut down.
double AsShown(double metres) {
    constexpr double kMetresInKilometre = 1000;
    // 999.7 metres show as 999, and 1999 as 1000.
    if (metres < kMetresInKilometre) return std::floor(metres);
    return std::floor(metres / kMetresInKilometre) * kMetresInKilometre;
}

/// `place` moved by `metres` towards `bearing` (in radians from north), kept on the globe.
Location Moved(Location place, double metres, double bearing) {
    constexpr double kMetresInDegree = kEarthRadius * kRadians;
    // Near a pole a degree of longitude is short; a floor keeps the move finite there.
    constexpr double kLeastParallel = 0.01;
    const double parallel = std::max(kLeastParallel, std::cos(place.latitude * kRadians));
    // The bearing counts from north, so its cosine moves the latitude and its sine the longitude.
    // A degree of latitude is about 111,195 metres, so 300 metres due north add about 0.0027
    // degrees.
    place.latitude = std::clamp(place.latitude + metres * std::cos(bearing) / kMetresInDegree, -90.0, 90.0);
    place.longitude += metres * std::sin(bearing) / (kMetresInDegree * parallel);
    // One turn is enough: even at the least parallel, 300 metres are about 0.27 degrees of
    // longitude.
    if (place.longitude > 180) place.longitude -= 360;
    if (place.longitude < -180) place.longitude += 360;
    return place;
}

} // namespace

Friends::Friends(const engine::Clock& clock, double locationMoveSeconds, Accounts& accounts, Players& players,
                 std::string_view blurKey)
    : clock_(clock), locationMoveSeconds_(locationMoveSeconds), accounts_(accounts), players_(players) {
    static_assert(kBlurKeyBytes == crypto_shorthash_KEYBYTES);
    // Checked before the copy below, which reads exactly that many bytes.
    if (blurKey.size() != kBlurKeyBytes) throw std::invalid_argument("a blur key of the wrong length");
    std::memcpy(blurKey_.data(), blurKey.data(), kBlurKeyBytes);
}

D2C_InitFriendData Friends::ListsOf(AccountId account) const {
    D2C_InitFriendData lists;
    for (const AccountId fan : accounts_.FansOf(account)) *lists.add_fans() = players_.ProfileOf(fan);
    for (const AccountId idol : accounts_.IdolsOf(account)) *lists.add_idols() = players_.ProfileOf(idol);
    return lists;
}

Friends::Result Friends::Follow(AccountId fan, AccountId idol) {
    const std::optional<Account> followed = accounts_.Find(idol);
    if (!followed || fan == idol) return Result::NoSuchPlayer;
    if (accounts_.Follows(fan, idol)) return Result::Unchanged;
    // The fan must have an account, or `value` throws. This stands before the eviction below, so
    // that a follow refused for the fan's own full list costs nobody else a place.
    if (accounts_.Find(fan).value().idolCount >= kMaxListLength) return Result::ListFull;
    // Goes through `Unfollow` so that the fan who is dropped and the idol both hear of the removal
    // before the new fan is added.
    if (followed->fanCount >= kMaxListLength) Unfollow(accounts_.IdlestFanOf(idol).value(), idol);
    if (!accounts_.Follow(fan, idol)) return Result::Unchanged;

    // The list is named from the receiver's side: the fan gains an idol, the idol gains a fan.
    players_.Push(fan, Added(List::Idols, players_.ProfileOf(idol)), fan);
    players_.Push(idol, Added(List::Fans, players_.ProfileOf(fan)), fan);
    return Result::Done;
}

Friends::Result Friends::Unfollow(AccountId fan, AccountId idol) {
    if (!accounts_.Unfollow(fan, idol)) return Result::Unchanged;

    players_.Push(fan, Removed(List::Idols, idol), fan);
    players_.Push(idol, Removed(List::Fans, fan), fan);
    return Result::Done;
}

bool Friends::AreFriends(AccountId one, AccountId other) const {
    return accounts_.Follows(one, other) || accounts_.Follows(other, one);
}

void Friends::Like(AccountId sender, AccountId target) {
    const std::optional<Account> liked = accounts_.Find(target);
    if (!liked || sender == target || !accounts_.Like(sender, target)) return;

    D2C_HandleAddLike push;
    // `liked` was copied before the like was stored, hence the one more.
    push.set_newlikecount(liked->likeCount + 1);
    push.set_senderaccountid(sender);
    players_.Push(target, push, sender);
}

G2C_SearchPlayerAck Friends::Search(AccountId id, std::string_view name) const {
    G2C_SearchPlayerAck found;
    if (accounts_.Find(id)) *found.add_searchresults() = players_.ProfileOf(id);

    name = engine::Trim(name);
    if (name.empty()) return found;
    for (const AccountId named : accounts_.Named(name, kMaxResults)) {
        // The player found by id is already first in the answer and must not appear twice.
        if (named != id) *found.add_searchresults() = players_.ProfileOf(named);
    }
    return found;
}

void Friends::SetLocation(AccountId account, double latitude, double longitude) {
    // Written as a negated whole so that NaN, for which each comparison is false, is turned away
    // too.
    if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180)) return;
    const double now = clock_.Seconds();
    const auto moved = movedAt_.find(account);
    // A move that comes too soon leaves `movedAt_` as it was, so repeated tries do not lengthen
    // the wait.
    if (moved != movedAt_.end() && now - moved->second < locationMoveSeconds_) return;
    movedAt_[account] = now;
    told_[account] = {account, latitude, longitude};

    std::array<uint32_t, 2> drawn{};
    static_assert(sizeof drawn == crypto_shorthash_BYTES);
    // A keyed hash of the account's id gives eight bytes, read as two numbers: one for the
    // distance, one for the bearing. The same key and id give the same pair each time; changing
    // the key, or the width of `AccountId`, would move everyone's blurred place.
    crypto_shorthash(reinterpret_cast<unsigned char*>(drawn.data()), reinterpret_cast<const unsigned char*>(&account),
                     sizeof account, blurKey_.data());
    constexpr double kWhole = 4'294'967'296.0;
    // The fraction runs from 0 to just under 1, so a draw of half the range gives 225 metres.
    const double metres = kNearestBlurMetres + (kFarthestBlurMetres - kNearestBlurMetres) * (drawn[0] / kWhole);
    const double bearing = 2 * std::numbers::pi * (drawn[1] / kWhole);
    accounts_.SetLocation(Moved({account, latitude, longitude}, metres, bearing));
}

G2C_GetNearByAck Friends::Near(AccountId account) const {
    G2C_GetNearByAck found;
    const std::vector<Location> locations = accounts_.Locations();
    const auto stored = std::ranges::find(locations, account, &Location::account);
    if (stored == locations.end()) return found;
    const auto told = told_.find(account);
    // After a restart `told_` is empty while the store may still hold a place, so until the
    // account tells its place again its distances start from the blurred one.
    const Location& own = told == told_.end() ? *stored : told->second;

    std::vector<std::pair<double, AccountId>> others;
    for (const Location& other : locations) {
        if (other.account != account) others.emplace_back(MetresBetween(own, other), other.account);
    }
    // Sorted by the full distance, then by id where two are equal. The rounding waits until the
    // answer is filled in, since rounding first would put players 1100 and 1900 metres away in
    // order of id.
    std::ranges::sort(others);
    // The smaller of the two sizes, because `resize` to more than there are would add empty
    // entries.
    others.resize(std::min<size_t>(others.size(), kMaxResults));

    for (const auto& [metres, other] : others) {
        C_NearFriendData& near = *found.add_nears();
        *near.mutable_cfrienddata() = players_.ProfileOf(other);
        near.set_distance(AsShown(metres));
    }
    return found;
}

} // namespace server
