#pragma once

#include <memory>
#include <string>

#include "engine/time/Future.h"
#include "net/session/LoginResult.h"
#include "protocol/Messages.h"

class HeartBeatComponent;
class Session;

/// The client of the realm and the gate. It logs in, keeps the gate session and sends the lobby's requests; when to
/// try again is for its caller to decide. The connection's flags are in `ServerGameConfig`.
class LoginHelper final : public engine::Trackable {
public:
    using LoginCallBack = ::LoginCallBack;

    static LoginHelper ins;

    // Each reports once, unless a newer login takes its place first. The number is the realm's `result` when it
    // turned the login away (-1 for the version), else 0.
    void OnLoginAsync(LoginCallBack callback);
    void OnReconnectLoginAsync(LoginCallBack callback);

    /// True when a request may be sent. `check` also asks for remote mode. Disposes a connection it finds broken.
    bool checkNetWork(bool check);
    /// For requests that have no operation here. Throws `CallError` when there is none.
    Session& GateSession() const;
    /// The realm's own words for its last refusal; empty after a login that it did not refuse.
    const std::string& RefusalMessage() const { return refusalMessage_; }
    /// What signs this player's voice requests, as the gate gave it at the last login; empty before one.
    const std::string& VoiceKey() const { return voiceKey_; }
    /// Of this login, for voice room entries, each of which takes the next sequence number.
    const std::string& VoiceTicket() const { return voiceTicket_; }
    uint64_t NextVoiceSequence() { return ++voiceSequence_; }
    /// The gate's clock in Unix milliseconds, from the time it gave at the last login; the device's before one.
    int64_t ServerMillis() const;
    /// Ends the heartbeat and the gate session.
    void Dispose();
    void ForceUpdate();

    // All that follow, but for the two friend requests, silently send nothing while `checkNetWork` says no.

    void CreateRoom(const GameBaseConfig& config);
    void StartMatch(int gameMode, int hat, int skin, int pet);
    void CancelMatch();
    /// Shows the gate's refusal as a toast. Need not be awaited.
    engine::Future<void> JoinCustomGame(int64_t roomID);

    void sendPlayerName(const std::string& name);
    void sendPlayerHeadIndex(int headIndex);
    void MakeFriend(int64_t accountId);
    void RemoveFriend(int64_t accountId);
    void sendAddLike(int64_t accountId);
    void sendLocation(double lat, double lng);
    void sendChatMsg(int typeId, const std::string& msg, int64_t targetAccountId, int64_t param);

    void SendPassTime(float time, int deaths);
    void SendLocalGameState(int state);
    void sendSwitchHeartBeatState(int state);

private:
    void StartLogin(LoginType type, LoginCallBack callback);
    engine::Routine Login(LoginType type, LoginCallBack callback);
    engine::Task<R2C_Login> AskRealm(double deadline);
    engine::Routine EnterGate(R2C_Login pass, double deadline);

    void Send(bool check, const NetMessage& message);
    engine::Routine Join(int64_t roomID);
    template <class Reply, class Request>
    engine::Routine AskAbout(int64_t accountId);

    std::shared_ptr<Session> gate_;
    std::string refusalMessage_;
    std::string voiceKey_;
    std::string voiceTicket_;
    uint64_t voiceSequence_ = 0;
    /// By how much the gate's clock is ahead of the device's, in milliseconds.
    int64_t serverAhead_ = 0;
    engine::Ref<HeartBeatComponent> heartBeat_;
    engine::RoutineHandle login_;
};
