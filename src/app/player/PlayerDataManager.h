#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player/PlayerRecords.h"
#include "core/Prelude.h"
#include "protocol/Messages.h"

enum class LoginResult : int32_t;
enum class LoginType : int32_t;

using FriendList = std::vector<std::shared_ptr<C_FriendData>>;
using ChatLines = std::vector<std::shared_ptr<ChatData>>;

/// The signed-in player's data, kept in step with the gate for the whole run, and the loop that logs in and reconnects.
/// It hears every push before the menus do, so they find its lists already updated.
class PlayerDataManager : public Component {
public:
    static inline Ref<PlayerDataManager> ins;

    // Logging in: PlayerDataManager.cpp.

    /// `onLogin` runs after the next successful login.
    void StartLogin(Action onLogin);
    /// `onRecord` runs once the player's record next arrives.
    void Init(Action onRecord) { callback = std::move(onRecord); }
    /// Without `resetTime`, no sooner than 10 s after the last reconnect.
    void ReConnectLogin(bool resetTime);
    void ReConnectGame();
    /// The one way out of a match.
    void ExitGame();
    /// The results of `LoginHelper` and `BattleServerHelper`. `code` is the server's refusal, or 0.
    void LoginOK(LoginResult result, LoginType typeId, int code);
    void ConnectAsyncOK(LoginResult result, LoginType typeId, int code);
    void InitEvent();
    void unInitEvent();
    /// True for the name that the server gives an account until the player chooses one.
    static bool IsPlaceholderName(const std::string& name);
    /// The name kept on the device for the player; empty when none is, or when it is still the placeholder.
    static std::string StoredName();

    bool mInit = false; ///< The player's record has arrived.
    RoleData roleData;
    int64_t mServerTime = 0; ///< The gate's clock, in Unix milliseconds.

    // Friends: PlayerFriends.cpp. Fans follow the player, who follows the idols.

    static std::shared_ptr<C_FriendData> CopyFriendData(const C_FriendData& data);
    /// The server's state 0 is stored as `Idle`.
    static void SetPlayerState(C_FriendData& data, int state);
    /// The most available first; among those offline, the last seen first.
    static void SortFriends(FriendList& list);
    void SortFriendData();
    bool checkInIdols(int64_t accountId) const { return getFriend(accountId, false) != nullptr; }
    std::shared_ptr<C_FriendData> getFriend(int64_t accountId, bool isFans) const;
    std::shared_ptr<C_FriendData> getFriend(int64_t accountId) const;
    int getFriendFans() const { return static_cast<int>(friendFansData.size()); }
    int getFriendIdols() const { return static_cast<int>(friendIdolsData.size()); }
    /// Null when the gate knows no such player. Throws when the request fails.
    static engine::Task<std::shared_ptr<C_FriendData>> getFriendDataFromServer(int64_t accountId);

    FriendList friendFansData;
    FriendList friendIdolsData;

    // Chat: PlayerChat.cpp.

    /// A channel's lines, oldest first. For friend chat an `accountId` other than 0 picks that conversation.
    ChatLines GetChatDatas(int typeId, int64_t accountId = 0) const;
    int GetChatFriendsNum() const;
    int GetChatTeamNum() const { return GetChatFriendNum(kTeamChatKey); }
    int GetChatFriendNum(int64_t accountId) const;
    std::shared_ptr<C_FriendData> getFriendFromWorldChat(int64_t accountId) const;
    std::shared_ptr<WorldInviteData> GetWorldInviteData(int64_t key) const;

    static constexpr int64_t kTeamChatKey = 0;
    ChatLines chatWorldDatas;
    ChatLines chatFriendDatas;
    ChatLines chatTeamDatas;
    std::map<int64_t, int> chatFriendsNum; ///< Unread lines by sender; the room's and team's under `kTeamChatKey`.
    std::vector<std::shared_ptr<WorldInviteData>> worldInvite;

    // The room and the team: PlayerRoom.cpp.

    void setMyPlayer(const GamerInfo& gamer);
    void AddPlayer(const GamerInfo& gamer);
    void RemovePlayer(int64_t accountId);
    std::shared_ptr<UserInfo> getPlayer(int64_t accountId) const;
    /// -1 when absent.
    int getPlayerIndex(int64_t accountId) const;
    bool ContainsKey(int64_t accountId) const { return getPlayerIndex(accountId) >= 0; }
    void ClearPlayer();
    void LeaveRoom();

    bool IsTeamGame() const { return !teamList.empty(); }
    int GetTeamCount() const { return static_cast<int>(teamList.size()) + 1; }
    bool IsTeamMaster() const;
    int64_t GetTeamMaster() const;
    std::shared_ptr<C_MatchGamer> GetTeamMasterGamer() const;
    std::shared_ptr<C_MatchGamer> getRoomPlayer(int64_t accountId) const;

    std::vector<std::shared_ptr<UserInfo>> players; ///< In order of arrival.
    std::vector<std::shared_ptr<C_MatchGamer>> teamList;

private:
    /// How long an invitation or a new fan waits for an answer.
    static constexpr float kOfferSeconds = 10;

    struct Notice {
        std::string text;
        Action onAnswer;
        bool endsGame = false; ///< Its answer quits.
    };

    void Awake() override;
    void Update() override;
    void ServeLoginRequests();
    void LoginGameOK();
    void RoleInit() {}
    void DropGate();
    void Notify(std::string text, Action onAnswer);
    void NotifyAndQuit(std::string text);
    void ShowWaitingNotice();
    template <class Visit>
    void ForEachPush(Visit visit);

    // The pushes.
    void SyncPlayerData(const G2C_SyncPlayerData& push);
    void SyncRankData(const G2C_SyncRankData& push);
    void SettleRank(const D2C_SettleRank& push);
    void SyncBattleData(const G2C_SyncBattleData& push);
    void SyncMapServer(const MP2C_SyncMapServer& push);
    void NetDisconnect();
    void KickGamer();
    void ForceUpdate();
    void InitFriendData(const D2C_InitFriendData& push);
    void SyncFriendAdd(const D2C_SyncFriendAdd& push);
    void SyncFriendRemove(const D2C_SyncFriendRemove& push);
    void SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push);
    void SyncHandleAddLike(const D2C_HandleAddLike& push);
    void SyncChat(const D2C_TalkGet& push);
    void SyncTeamInvite(const D2C_CustomGameInvite& push);
    void GamerEnterRoom(const MP2C_FirstEnterMap& push);
    void GamerJoinRoom(const MP2C_GamerEnterMap& push);
    void Actor_LeaveGame(const MP2C_LeaveGame& push);
    void SyncGamerState(const MP2C_SyncGameState& push);
    void SyncMasterChange(const MP2C_SyncMasterChange& push);

    void OfferToFollowBack(const C_FriendData& fan);
    static Routine ShowHandleAddLike(int64_t accountId);
    static bool IsInMatch();

    Action callback;
    Action loginCallback;
    bool isStartLogin = false;
    float reconnectTime = 0;
    std::optional<Notice> waitingNotice_; ///< Raised in a scene without a screen manager.
};
