#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"
#include "protocol/Messages.h"

class Actor;
class Packet;
class SyncablePlayer;
struct UserInfo;

/// The match scene's link to the match server: it makes the players' actors, sends their events and applies those
/// that arrive.
class BattleServer : public Component {
public:
    /// What a player said of itself before its actor existed.
    struct PlayerInfo {
        int64_t id = 0;
        std::string Name;
        std::string uuid;
        Vec2 pos{};
    };

    static inline Ref<BattleServer> ins;

    // Entering, joining and leaving: BattleServer.cpp.

    Ref<SyncablePlayer> GetSyncablePlayer(int64_t id) const;
    /// Empty for an unknown player.
    Ref<Actor> GetActor(int64_t id) const;
    void CreateRemote(int id, int team, int color, int hat, int skin, int pet, int master, bool joinHalfWay);
    void JoinGame(int64_t accountId);
    /// Leaves the match for the lobby.
    void ReConnectGame();
    /// Opens the end screen if the result has come, and only the first time. While a meeting or its ejection is on
    /// screen it waits: the ejection opens it as it closes.
    void ShowResult();
    /// The same once a meeting is over, for a result that came during it: a game result of 0 or less is none.
    void ShowResultAfterMeeting();
    bool Actor_ReConnectGame(int64_t AccountID);
    void DisConnected(bool /*ignore_ui*/) { StopRoutines(); }

    void SyncPlayerInfo(Packet& msg);
    void SyncGamerState(const MP2C_SyncGameState& push);
    void Actor_LeaveGame(const MP2C_LeaveGame& push);
    void Actor_SyncPR_Ntt(const MP2C_SyncPR& push);
    void NetDisconnect();
    /// Applies one event through an `EventReceipt`.
    void Actor_Brocast(const MPC2C_Brocast& envelope);

    // Sending: BattleSending.cpp. None changes anything here, and without a connection an event is dropped.

    void SendPlayerInfo(int64_t self_id_in_room);
    void SendChangeColor(int colorInt);
    void SendChangeHat(int hat);
    void SendChangeSkin(int skin);
    void SendChangePet(int pet);
    void SendGameReady();
    void SendRobCard();

    void SendKill(EnumType::KillType Type, int64_t id);
    void SendReportDeadBody(int64_t id);
    void SendEmergency();
    /// -1 skips.
    void SendVote(int64_t id);
    void SendChat(int64_t id, const std::string& content);
    void SendVoiceChat(int64_t id, const std::string& url);
    void SendMicrophone();
    /// Sends nothing: speech travels through the voice service.
    void SendVoiceData(int64_t /*id*/, std::span<const uint8_t> /*data*/, int /*size*/) {}

    void SendFinishTask(int id);
    void SyncTaskInfo();
    void SendSabotage(int id);
    void SendElectric(int index, int state);
    void SendReactor(int state);
    void SendReactor2(int param);
    void SendDoor(int param);
    void SendOpenTheDoor(int param);
    void SendEnterCleanRoom(int param);
    void SendMonitorOn();
    void SendMonitorOff();
    void SendAnimator();
    void SendFireAnimator();

    void SendEatDeadBody(int64_t Id);
    void SendMute(int64_t Id);
    void SendAssassinKill(int64_t id, EnumType::OccupationType Type);
    void SendThiefSkill(int64_t Id, int Type);
    void SendNeutralWin(EnumType::OccupationType occupationType);
    void SendZavodarKill(int64_t Id);
    void SendVultureKill(int64_t Id);

    void SendWuKong(int change);
    void SendSkill(int skill);
    void SendDetectedPlayer(int state);

    bool is_game_status = false; ///< The server has announced that the match is about to start.
    bool is_enterGame = false;
    bool is_GameOver = false;
    std::map<int64_t, PlayerInfo> playerInfos;
    std::vector<Ref<SyncablePlayer>> syncs; ///< The local player's first. Leavers stay.

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class Visit>
    void ForEachPush(Visit visit);
    Routine EnterGame();
    void CreateLocal();
    void CreateRemote(const UserInfo& player, bool joinHalfWay);
    void Introduce();
    void SendUnlistedOutfit();
    void Apply(const PlayerInfo& info);

    bool resultShown_ = false;
};
