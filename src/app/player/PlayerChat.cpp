/*
 * Files incoming chat lines by channel, counts the unread ones and answers queries about both.
 * SyncChat turns a push into one shared record, adds it to the world, friend or team list, and
 * raises a counter under the sender or under kTeamChatKey. The getters read those same lists and
 * counters. Invitations to a custom game take another path and become a toast whose answer joins
 * the room.
 */
#include "app/player/FirstWhere.h"
#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Toasts.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "net/session/LoginHelper.h"
#include "protocol/MatchEnums.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/SocialCodes.h"

using namespace engine;

namespace {

constexpr size_t kMaxChannelLines = 100;
constexpr const char* kWorldInvitation = "<color=#FF0000>联网挑战</color>发车了啦，速加速加！";
constexpr int kRariredoNameId = 10003;

void AppendCapped(ChatLines& lines, std::shared_ptr<ChatData> line) {
    lines.push_back(std::move(line));
    // The 101st line pushes out the oldest, so 100 remain. Friend lines do not pass through here
    // and are not capped.
    if (lines.size() > kMaxChannelLines) lines.erase(lines.begin());
}

std::string InvitationText(const D2C_CustomGameInvite& invite) {
    const bool isRariredo = static_cast<GameMode>(invite.config().gamemode()) == GameMode::Rariredo;
    const std::string mode = isRariredo ? LanguageManager::GetLanguageText(kRariredoNameId, "捉鬼模式")
                                        : LanguageConfig::GetText("经典模式");
    // Chinese needs no blank between the name and what follows it.
    const char* gap = LanguageManager::Current() == E_LanguageType::English ? ": " : "";
    // The name is escaped because the sentence around it carries colour tags, and tags in a name
    // would otherwise be read as markup.
    return LanguageConfig::GetText("玩家") + EscapeMarkup(invite.sender().name()) + gap +
           LanguageConfig::GetText("邀请你加入<color=#FF0000>") + mode + LanguageConfig::GetText("</color>游戏！");
}

} // namespace

void PlayerDataManager::SyncChat(const D2C_TalkGet& push) {
    // The lookups below read friendData without a null check, so a line without a sender must not
    // be stored.
    if (!push.has_sender()) return;
    const auto line = std::make_shared<ChatData>(
        ChatData{push.type(), push.words(), CopyFriendData(push.sender()), push.time(), push.param()});
    const int64_t sender = push.sender().accountid();
    const bool isUnread = sender != roleData.AccountID;

    switch (static_cast<ChatType>(push.type())) {
        case ChatType::WorldChat:
            // A nonzero param marks an invitation, and the fixed text replaces the words that came
            // with it.
            if (line->param != 0) line->msg = kWorldInvitation;
            AppendCapped(chatWorldDatas, line);
            break;
        case ChatType::FriendChat:
            chatFriendDatas.push_back(line);
            if (isUnread) ++chatFriendsNum[sender];
            break;
        // Any type other than world or friend lands here. GetChatDatas sorts types the same way,
        // so such lines can be found again.
        default:
            AppendCapped(chatTeamDatas, line);
            if (isUnread) ++chatFriendsNum[kTeamChatKey];
    }
}

ChatLines PlayerDataManager::GetChatDatas(int typeId, int64_t accountId) const {
    const auto channel = static_cast<ChatType>(typeId);
    if (channel == ChatType::WorldChat) return chatWorldDatas;
    if (channel != ChatType::FriendChat) return chatTeamDatas;
    if (accountId == 0) return chatFriendDatas;

    ChatLines conversation;
    for (const auto& line : chatFriendDatas) {
        const int64_t sender = line->friendData->accountid();
        // The player's own lines name the partner in param. For player 7 and accountId 9, a line
        // from 9 matches by sender and a line from 7 with param 9 by param; a line from 7 with
        // param 5 is left out.
        if (sender == accountId || (sender == roleData.AccountID && line->param == accountId))
            conversation.push_back(line);
    }
    return conversation;
}

int PlayerDataManager::GetChatFriendsNum() const {
    int unread = 0;
    for (const auto& [sender, count] : chatFriendsNum) unread += count;
    // The team's count sits in the same map. Friends with 2 and 3 unread lines and a team with 4
    // sum to 9, and 9 - 4 gives 5.
    return unread - GetChatTeamNum();
}

int PlayerDataManager::GetChatFriendNum(int64_t accountId) const {
    const auto found = chatFriendsNum.find(accountId);
    return found == chatFriendsNum.end() ? 0 : found->second;
}

std::shared_ptr<C_FriendData> PlayerDataManager::getFriendFromWorldChat(int64_t accountId) const {
    const auto line =
        FirstWhere(chatWorldDatas, [&](const ChatData& data) { return data.friendData->accountid() == accountId; });
    return line ? line->friendData : nullptr;
}

std::shared_ptr<WorldInviteData> PlayerDataManager::GetWorldInviteData(int64_t key) const {
    return FirstWhere(worldInvite, [&](const WorldInviteData& invite) { return invite.Key == key; });
}

void PlayerDataManager::SyncTeamInvite(const D2C_CustomGameInvite& push) {
    if (IsInMatch() || !push.has_sender() || !push.has_config()) return;
    Log::Info("GateTeamActorID:{}", push.sender().accountid());
    // The room id is copied into the action, because the player may answer after the push is gone.
    const Action join{this, [room = push.gameroomid()] { LoginHelper::ins.JoinCustomGame(room); }};
    Toasts::Show(ToastType::InviteGame, InvitationText(push), kOfferSeconds, join);
}
