/*
 * Logs in through two servers: a short session with the realm yields a pass, and the pass opens
 * the gate session that is then kept along with its heartbeat. One routine runs both steps, sets
 * the connection flags and reports to the callback. `checkNetWork` reads those flags before
 * requests go out, and `Dispose` takes down the heartbeat and the gate together.
 */
#include "net/session/LoginHelper.h"

#include "app/config/ServerGameConfig.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Device.h"
#include "engine/scene/FirstValues.h"
#include "engine/time/Time.h"
#include "net/session/GlobalDefine.h"
#include "net/session/HeartBeatComponent.h"
#include "net/session/Init.h"
#include "net/session/Session.h"
#include "protocol/Login.pb.h"

using namespace engine;

LoginHelper LoginHelper::ins;

namespace {

const engine::FirstValues firsts{engine::Lifetime::Runtime, LoginHelper::ins};

} // namespace

void LoginHelper::OnLoginAsync(LoginCallBack callback) {
    StartLogin(LoginType::Login, std::move(callback));
}

void LoginHelper::OnReconnectLoginAsync(LoginCallBack callback) {
    StartLogin(LoginType::ReconnectLogin, std::move(callback));
}

void LoginHelper::StartLogin(LoginType type, LoginCallBack callback) {
    // Two logins of one device would kick each other.
    login_.Stop();
    login_ = StartTask(this, Login(type, std::move(callback)));
}

Routine LoginHelper::Login(LoginType type, LoginCallBack callback) {
    ServerGameConfig& flags = ServerGameConfig::ins;
    // Both calls share this one deadline: if the realm takes 4 of the 10 seconds, the gate has 6
    // left.
    const double deadline = Time::RealNow() + kLoginSeconds;
    // Stays `ERROR` for a refusal and for a failure. The number tells them apart: a realm result
    // of -1 is reported as -1, a timeout as 0.
    LoginResult result = LoginResult::ERROR;
    int32_t refusal = 0;

    flags.mConnecting = true;
    refusalMessage_.clear();
    try {
        const R2C_Login pass = co_await AskRealm(deadline);
        // The player hears why; what to do then is the caller's to decide.
        if (pass.result() != 0) {
            refusal = pass.result();
            refusalMessage_ = ValidUtf8(pass.message());
            Log::Warning("[LoginHelper] the realm refused the login with {}: {}", refusal, refusalMessage_);
        } else {
            co_await EnterGate(pass, deadline);
            Log::Info("{}", type == LoginType::Login ? "登陆gate成功!" : "重登陆gate成功!");
            flags.mConnect = flags.mLogin = true;
            result = LoginResult::OK;
        }
    } catch (const std::exception& error) {
        Log::Error("[LoginHelper] login failed: {}", error.what());
    }
    // Cleared ahead of the callback, since `checkNetWork` says no while it is set and a request
    // sent from the callback would be dropped.
    flags.mConnecting = false;
    callback(result, type, refusal);
}

Task<R2C_Login> LoginHelper::AskRealm(double deadline) {
    auto& config = ClientStaticConfig::Instance;
    if (!config) throw std::runtime_error("the realm's address has not been downloaded");
    // The override is written into the shared configuration, so it stays in force for later logins
    // too.
    if (!ServerGameConfig::ins.mLoginIP.empty()) config->GameServerAdress = ServerGameConfig::ins.mLoginIP;

    C2R_Login login;
    login.set_account(ValidUtf8(Device::Id()));
    login.set_password(Application::Setting(protocol::kRealmPasswordSetting));
    login.set_devversion(Model::DevConfig::Version);

    // The session ends with this task, however that ends.
    const auto realm = Session::Open(config->GameServerAdress);
    const R2C_Login pass = co_await realm->Call<R2C_Login>(login, deadline);
    realm->Dispose();
    co_return pass;
}

Routine LoginHelper::EnterGate(R2C_Login pass, double deadline) {
    if (pass.address().empty()) throw std::runtime_error("the realm named no gate");
    // Reached only once the realm has accepted, so a refused login leaves an earlier gate session
    // as it was.
    Dispose();
    // The local handle keeps the session alive across the call, even if `Dispose` empties `gate_`
    // meanwhile.
    const auto gate = gate_ = Session::Open(pass.address());

    C2G_LoginGate login;
    login.set_key(pass.key());
    try {
        const G2C_LoginGate reply = co_await gate->Call<G2C_LoginGate>(login, deadline);
        voiceKey_ = reply.voicekey();
        voiceTicket_ = reply.voiceticket();
        // Sequence numbers belong to a ticket, so they restart with it; the first one handed out
        // is 1.
        voiceSequence_ = 0;
        // Half a round trip off at most, which is nothing beside what the relay allows.
        serverAhead_ = reply.servertime() > 0 ? reply.servertime() - Time::UnixMillis() : 0;
    } catch (const CallError&) {
        gate->Dispose();
        throw;
    }

    const Ref<SceneObject> holder = SceneObject::Create("HeartBeat");
    holder->KeepAcrossScenes();
    heartBeat_ = holder->Add<HeartBeatComponent>();
}

bool LoginHelper::checkNetWork(bool check) {
    ServerGameConfig& flags = ServerGameConfig::ins;
    if (check && !flags.mRemoteMode) return false;
    // Has to return before the clean-up below: during a login the two flags may not be set yet,
    // and `Dispose` would end the session being opened.
    if (flags.mReConnect || flags.mConnecting || flags.mStopServer) return false;
    // A session that has just been lost is left to the heartbeat, which tells the player.
    if (flags.mConnect && flags.mLogin) return gate_ && !gate_->IsDisposed();

    flags.mConnect = flags.mLogin = false;
    Dispose();
    return false;
}

int64_t LoginHelper::ServerMillis() const {
    // If the gate gave 1,000,500 when the device read 1,000,000, the offset is 500, and a later
    // device time of 1,060,000 gives 1,060,500.
    return Time::UnixMillis() + serverAhead_;
}

Session& LoginHelper::GateSession() const {
    // A session that has ended but is still held is returned; sending on it throws the same kind
    // of error.
    if (!gate_) throw CallError(CallError::kDisposed, "there is no gate session");
    return *gate_;
}

void LoginHelper::Dispose() {
    // The heartbeat goes first, or it would report the end of its own call as a lost connection.
    if (heartBeat_) std::exchange(heartBeat_, nullptr)->Object().DestroyNow();
    // `gate_` is emptied before the session ends, so a caller whose pending call fails here no
    // longer finds it.
    if (gate_) std::exchange(gate_, nullptr)->Dispose();
}

void LoginHelper::ForceUpdate() {
    if (gate_) gate_->ForceUpdate();
}
