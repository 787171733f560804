/*
 * Turns a friend's state into a word and a colour, and for someone offline into a rough time since
 * the last login.
 */
#include "social/widgets/PresenceText.h"

#include "core/language/LanguageManager.h"
#include "core/time/UtilTime.h"
#include "protocol/Social.pb.h"

namespace {

// Indices into `color`, so BuildPresence must list its colours in this order.
enum Colour { kAway, kOnline, kPlaying };

std::string Text(int id, std::string_view normal) {
    return LanguageManager::GetLanguageText(id, normal);
}

} // namespace

void PresenceText::Forget() {
    // With None stored, the next player's state is not taken for a repeat, even if it equals the
    // last one.
    onlineState = ActorOnlineState::None;
    text->SetText({});
}

void PresenceText::ActorOnlineStateUpdate(const C_FriendData& player) {
    using enum ActorOnlineState;
    const auto state = static_cast<ActorOnlineState>(player.playerstate());
    if (state == onlineState) return;
    onlineState = state;

    if (state == Idle) {
        SetColorState(Text(10064, "在线"), kOnline);
    } else if (state == EnterRoom || state == InGaming || state == Matching) {
        SetColorState(Text(10065, "游戏中"), kPlaying);
    } else if (state == OffLine) {
        // The login time is in milliseconds and the clock in seconds, hence the division.
        SetColorState(LastSeen(Tessel::Util::UtilTime::GetTimestampSeconds() - player.lastlogintime() / 1000), kAway);
    }
}

std::string PresenceText::LastSeen(int64_t secondsAgo) {
    // Both divisions round down: 3599 seconds give 0 hours, 7200 give 2 hours, and 90000 give 25
    // hours, shown as 1 day.
    const int64_t hours = secondsAgo / 3600, days = hours / 24;
    if (hours <= 0) return Text(10076, "刚刚"); // Also a login after the device's clock, when that is behind.
    const std::string span =
        days > 0 ? std::to_string(days) + Text(10052, "天") : std::to_string(hours) + Text(10051, "小时");
    return span + Text(10077, "前");
}
