/*
 * Keeps the session with the match server, from entering through heartbeats and messages to
 * leaving. A login or reconnect runs `Enter`, which opens a session, waits for the reply and
 * stores the session through `Replace`; one-way messages then pass `checkNetWork` first. `Update`
 * drives the heartbeat, and a failed or overdue beat is announced to listeners but closes nothing
 * here. The address and realm id of the last login stay stored for a reconnect.
 */
#include "net/session/BattleServerHelper.h"

#include "app/config/ServerGameConfig.h"
#include "core/bus/MsgFacade.h"
#include "core/screens/Tips.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/FirstValues.h"
#include "engine/time/Time.h"
#include "net/session/MsgListener.h"
#include "net/session/Session.h"
#include "protocol/Match.pb.h"

using namespace engine;

namespace {

/// Where to reconnect before the gate has named a match server.
constexpr char kDefaultAddressSetting[] = "matchServer";

} // namespace

BattleServerHelper BattleServerHelper::ins;

namespace {

const engine::FirstValues firsts{engine::Lifetime::Runtime, BattleServerHelper::ins};

} // namespace

void BattleServerHelper::OnConnectAsync(std::string ipAndPort, int64_t realmId, CallBack callback) {
    IpAndPort = std::move(ipAndPort);
    RealmId = realmId;
    // The id is the ticket to the player's seat, so the log gets only its tail.
    Log::Info("OnConnectAsync:…{:04}", static_cast<uint64_t>(realmId) % 10'000);
    StartEntry(Enter<MP2C_EnterMapAck, C2MP_EnterMapReq>(LoginType::Login, std::move(callback)));
}

void BattleServerHelper::OnReconnectLoginAsync(CallBack callback) {
    if (IpAndPort.empty()) IpAndPort = Application::Setting(kDefaultAddressSetting);
    StartEntry(Enter<MP2C_ReConnnectAck, C2MP_ReConnnectReq>(LoginType::ReconnectLogin, std::move(callback)));
}

void BattleServerHelper::StartEntry(Routine entry) {
    // An entry still running is stopped first, so that two do not compete for `Session` and the
    // flags.
    entry_.Stop();
    entry_ = StartTask(this, std::move(entry));
}

// Shared by login and reconnect, which differ in their messages and `type`. The callback comes
// last, on success and failure alike, after `mConnecting` is cleared. An ERROR with refusal 0
// means that an exception, not the server's answer, ended the entry.
template <class Reply, class Request>
Routine BattleServerHelper::Enter(LoginType type, CallBack callback) {
    LoginResult result = LoginResult::ERROR;
    int32_t refusal = 0;
    std::shared_ptr<::Session> session;

    mConnecting = true;
    try {
        Request request;
        request.set_realmid(RealmId);
        session = ::Session::Open(IpAndPort);
        const Reply reply = co_await session->Call<Reply>(request, Time::RealNow() + kLoginSeconds);
        // Reached only when the server has answered; if the call throws, the old session stays.
        Replace(session);
        // Only negative results refuse: -2 is kept for the callback, while 3 becomes 0 and counts
        // as success.
        refusal = std::min(reply.result(), 0);
        if (refusal == 0) result = LoginResult::OK;
    } catch (const std::exception& error) {
        Log::Error("[BattleServerHelper] entry failed: {}", error.what());
    }

    if (result == LoginResult::OK) {
        Log::Info("{}", type == LoginType::Login ? "登陆Battle Server成功!" : "重登陆Battle Server成功!");
        mConnect = mLogin = true;
    } else if (session) {
        session->Dispose();
    }
    mConnecting = false;
    callback(result, type, refusal);
}

void BattleServerHelper::Replace(std::shared_ptr<::Session> session) {
    timers_ = {};
    // The member changes before the old session is disposed, so a `Beat` that fails because of the
    // disposal finds a different `Session` and reports no loss.
    if (const auto previous = std::exchange(Session, std::move(session))) previous->Dispose();
}

void BattleServerHelper::Dispose() {
    mConnect = mReConnect = mConnecting = mLogin = false;
    Replace(nullptr);
}

// Not a mere question: an open session without both `mConnect` and `mLogin` is disposed of on the
// way. With `check` set, it also returns false outside remote mode. True means that `Session` is
// set and not disposed, and callers rely on that to use it directly.
bool BattleServerHelper::checkNetWork(bool check) {
    const ServerGameConfig& config = ServerGameConfig::ins;
    if (check && !config.mRemoteMode) return false;
    if (mReConnect || mConnecting) return false;
    if (!Session || Session->IsDisposed() || config.mStopServer) return false;
    if (mConnect && mLogin) return true;

    Dispose();
    return false;
}

::Session& BattleServerHelper::OpenSession() const {
    if (!Session) throw CallError(CallError::kDisposed, "there is no match session");
    return *Session;
}

void BattleServerHelper::ForceUpdate() {
    if (Session) Session->ForceUpdate();
}

void BattleServerHelper::Update() {
    if (timers_.IsDue(Time::RealDelta())) StartTask(this, Beat());
    if (timers_.IsOverdue(Time::RealDelta())) ReportLoss();
}

Routine BattleServerHelper::Beat() {
    // Holding the pointer keeps the old session's address from being reused, so the comparison
    // below cannot mistake a new session for it.
    const auto session = Session;
    const double sentAt = Time::RealNow();
    timers_.HeartBeatLock = true;
    try {
        co_await OpenSession().Call<MP2C_HeartBeatAck>(C2MP_HeartBeatReq());
    } catch (const CallError&) {
        // A session that was disposed or replaced here is no news.
        if (session == Session) ReportLoss();
        // After a replacement the lock needs no clearing here, since `Replace` has already reset
        // the timers.
        co_return;
    }
    timers_.HeartBeatLock = false;
    Ping = static_cast<int>((Time::RealNow() - sentAt) * 1000);
}

void BattleServerHelper::ReportLoss() {
    timers_.HeartBeatLock = false;
    MsgListener::SendMessage(ListenerType::BattleNetDisconnect);
    Log::Info("Battle掉线TODO!");
}

void BattleServerHelper::Send(const NetMessage& message) {
    // A message that cannot go now is dropped, and the caller is not told.
    if (checkNetWork(true)) Session->Send(message);
}

void BattleServerHelper::SendBrocastMsg(int64_t userId, std::string bytes, ChannelType channel) {
    MPC2C_Brocast message;
    message.set_accountid(userId);
    message.set_channel(static_cast<int32_t>(channel));
    message.set_info(std::move(bytes));
    Send(message);
}

void BattleServerHelper::SendPlayerStatus(int64_t userId, Vec3 pos, int bits) {
    C2MP_SyncPR message;
    message.set_accountid(userId);
    GamerData& sample = *message.mutable_data();
    sample.set_x(pos.x);
    sample.set_y(pos.y);
    sample.set_z(pos.z);
    sample.set_bits(bits);
    Send(message);
}

void BattleServerHelper::sendLoadSceneOver(int mapId) {
    C2MP_LoadSceneOver message;
    message.set_mapid(mapId);
    Send(message);
}

void BattleServerHelper::LeaveGame() {
    if (!checkNetWork(true)) return;
    Session->Send(C2MP_LeaveGame());
    Session->ForceUpdate();
}

Future<void> BattleServerHelper::CustomGameInvite(int64_t targetID) {
    return RunRequest(this, Invite(targetID));
}

Routine BattleServerHelper::Invite(int64_t targetID) {
    // Without a usable connection the invitation ends quietly, with no tip and no error. A call
    // that fails later throws out of the routine instead.
    if (!checkNetWork(true)) co_return;
    C2MP_CustomGameInviteReq request;
    request.set_targetaccountid(targetID);
    const auto reply = co_await Session->Call<MP2C_CustomGameInviteAck>(request);
    if (reply.result() == 0) {
        Log::Info("Invited {}", targetID);
        co_return;
    }
    // The friend has gone offline or into a match, or the room is full: the inviter would otherwise wait in vain.
    Log::Warning("The invitation to {} was refused with {}", targetID, reply.result());
    Tips::Notice("对方现在无法加入你的房间");
}

Future<void> BattleServerHelper::StartCunstomGame() {
    return RunRequest(this, StartGame());
}

Routine BattleServerHelper::StartGame() {
    // Unlike `Invite`, this throws a `CallError` when there is no session. A nonzero result, say
    // 3, is shown as "Can't Start Game3".
    const auto reply = co_await OpenSession().Call<MP2C_StartCustomGameAck>(C2MP_StartCustomGameReq());
    if (reply.result() == 0) co_return;
    const std::string tip = fmt::format("Can't Start Game{}", reply.result());
    MsgFacade::SendMsg(MsgType::ShowTipNew, TipData{tip, Color::White});
}
