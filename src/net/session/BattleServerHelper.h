#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/time/Future.h"
#include "net/session/HeartBeatTimers.h"
#include "net/session/LoginResult.h"
#include "protocol/BrocastType.h"
#include "protocol/Messages.h"

class Session;

/// The client of the match server: enters the map, keeps a heartbeat and sends what the match produces. What comes
/// back goes to `MsgListener`.
class BattleServerHelper final : public engine::Trackable {
public:
    using CallBack = LoginCallBack;
    using ChannelType = ::ChannelType;

    static BattleServerHelper ins;

    // Each reports once, unless a newer entry takes its place first. The number is the server's negative `result`.
    void OnConnectAsync(std::string ipAndPort, int64_t realmId, CallBack callback);
    void OnReconnectLoginAsync(CallBack callback);

    /// True when a message may be sent. `check` also asks for remote mode. Disposes a connection it finds broken.
    bool checkNetWork(bool check);
    /// One frame of the heartbeat, which raises `BattleNetDisconnect` when it fails or stays unanswered.
    void Update();
    void ForceUpdate();
    /// Clears the flags and ends the session. An entry that is under way goes on: it is the next match's.
    void Dispose();

    // These silently send nothing while `checkNetWork` says no.
    void SendBrocastMsg(int64_t userId, std::string bytes, ChannelType channel);
    void SendPlayerStatus(int64_t userId, engine::Vec3 pos, int bits);
    void sendLoadSceneOver(int mapId);
    /// Leaves at once, ahead of the change of scene.
    void LeaveGame();
    /// Need not be awaited.
    engine::Future<void> CustomGameInvite(int64_t targetID);

    /// Shows the server's refusal as a tip. Need not be awaited.
    engine::Future<void> StartCunstomGame();

    std::string IpAndPort;
    int64_t RealmId = 0;
    std::shared_ptr<::Session> Session;
    bool mConnect = false;
    bool mReConnect = false; ///< A reconnect is wanted.
    bool mConnecting = false;
    bool mLogin = false; ///< The map has been entered.
    int Ping = 0;        ///< The last round trip, in milliseconds.

private:
    template <class Reply, class Request>
    engine::Routine Enter(LoginType type, CallBack callback);
    void StartEntry(engine::Routine entry);
    void Replace(std::shared_ptr<::Session> session);
    ::Session& OpenSession() const;
    void Send(const NetMessage& message);

    engine::Routine Beat();
    void ReportLoss();
    engine::Routine Invite(int64_t targetID);
    engine::Routine StartGame();

    HeartBeatTimers timers_;
    engine::RoutineHandle entry_;
};
