#pragma once

#include <cstdint>
#include <string>

#include "protocol/Messages.h"
#include "protocol/SocialCodes.h"
#include "social/widgets/UISelectText.h"

/// Says on a player's row whether they are online, playing, or when they were last seen.
class PresenceText : public UISelectText {
public:
    /// The state last shown.
    ActorOnlineState onlineState = ActorOnlineState::None;

    /// For a row that is given to another player.
    void Forget();
    /// The same state again changes nothing, so the last-seen time stands still.
    void ActorOnlineStateUpdate(const C_FriendData& player);
    bool IsOnline() const { return onlineState != ActorOnlineState::OffLine && onlineState != ActorOnlineState::None; }

    static std::string LastSeen(int64_t secondsAgo);
};
