/*
 * Runs the login and reconnect loop and copies the gate's pushes about the player into roleData.
 * Requests are mostly flags, here and in the helpers: StartLogin, ReConnectLogin and the answers
 * to notices set them, and Update acts on them once Model::Init::m_init is true. Results return
 * through LoginOK and ConnectAsyncOK, and a failure raises a notice whose answer can set a flag
 * again. At startup the login callback registers a second one, which SyncPlayerData runs when the
 * player's record arrives.
 */
#include "app/player/PlayerDataManager.h"

#include "app/config/ServerGameConfig.h"
#include "app/progress/ProgressKeys.h"
#include "core/language/LanguageConfig.h"
#include "core/screens/UIManager.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Markup.h"
#include "engine/time/Time.h"
#include "net/session/BattleServerHelper.h"
#include "net/session/Init.h"
#include "net/session/LoginHelper.h"
#include "net/session/MsgListener.h"
#include "protocol/Account.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/Version.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenReconnects = 10;
/// Of a reason in the server's own words, which fits the notice in a few lines.
constexpr int kMostReasonUnits = 160;
/// The end of the year 9999, so that counting on from the server's time cannot overflow.
constexpr int64_t kLatestServerTime = 253'402'300'799'000;

std::string DisconnectedText() {
    return LanguageConfig::GetText("与服务器断开连接，请重试");
}

/// Why the realm turned a login away: in the player's language where the game knows the reason, else in the server's
/// own words, shown as they are; empty when no reason came.
std::string RefusalReason(int code) {
    switch (code) {
        case protocol::kWrongRealmPassword: return LanguageConfig::GetText("服务器密码不正确，请向服务器主人询问");
        case protocol::kNoRoomForNewAccounts:
            return LanguageConfig::GetText("服务器存储已满，暂时无法创建新账号，请稍后再试");
        case protocol::kTooManyNewAccounts: return LanguageConfig::GetText("你的网络新建账号过多，请一小时后再试");
        // The text is cut first and escaped afterwards, so the cut cannot split an escape
        // sequence.
        default: return EscapeMarkup(Utf16Slice(LoginHelper::ins.RefusalMessage(), 0, kMostReasonUnits));
    }
}

bool ShowsConnectionNotices() {
    // Once ForceUpdate has set mStopServer, later disconnects and kicks raise no notice over the
    // one about maintenance.
    return ServerGameConfig::ins.mRemoteMode && !ServerGameConfig::ins.mStopServer;
}

} // namespace

template <class Visit>
void PlayerDataManager::ForEachPush(Visit visit) {
    using Self = PlayerDataManager;
    // One table serves both adding and removing, so the two cannot drift apart. A new push needs
    // its row only here.
    const std::pair<ListenerType, EventCallBack<ServerPush>> handlers[] = {
        {ListenerType::G2C_SyncPlayerData, {this, &Self::SyncPlayerData}},
        {ListenerType::G2C_SyncRankData, {this, &Self::SyncRankData}},
        {ListenerType::D2C_SettleRank, {this, &Self::SettleRank}},
        {ListenerType::G2C_SyncBattleData, {this, &Self::SyncBattleData}},
        {ListenerType::D2C_InitFriendData, {this, &Self::InitFriendData}},
        {ListenerType::D2C_SyncFriendAdd, {this, &Self::SyncFriendAdd}},
        {ListenerType::D2C_SyncFriendRemove, {this, &Self::SyncFriendRemove}},
        {ListenerType::D2C_SyncFriendPlayerState, {this, &Self::SyncFriendPlayerState}},
        {ListenerType::D2C_HandleAddLike, {this, &Self::SyncHandleAddLike}},
        {ListenerType::D2C_TalkGet, {this, &Self::SyncChat}},
        {ListenerType::MP2C_FirstEnterMap, {this, &Self::GamerEnterRoom}},
        {ListenerType::MP2C_GamerEnterMap, {this, &Self::GamerJoinRoom}},
        {ListenerType::MP2C_LeaveGame, {this, &Self::Actor_LeaveGame}},
        {ListenerType::MP2C_SyncGameState, {this, &Self::SyncGamerState}},
        {ListenerType::MP2C_SyncMapServer, {this, &Self::SyncMapServer}},
        {ListenerType::NetDisconnect, {this, &Self::NetDisconnect}},
        {ListenerType::G2C_Actor_KickGamer_Ntt, {this, &Self::KickGamer}},
        {ListenerType::G2C_ForceUpdate, {this, &Self::ForceUpdate}},
        {ListenerType::D2C_CustomGameInvite, {this, &Self::SyncTeamInvite}},
        {ListenerType::MP2C_SyncMasterChange, {this, &Self::SyncMasterChange}},
    };
    for (const auto& [kind, handler] : handlers) visit(kind, handler);
}

void PlayerDataManager::InitEvent() {
    ForEachPush(MsgListener::AddListener);
}

void PlayerDataManager::unInitEvent() {
    ForEachPush(MsgListener::RemoveListener);
}

void PlayerDataManager::Awake() {
    ins = this;
    Object().KeepAcrossScenes();
    // This only stores the callback and sets a flag for Update, so the handlers below are
    // registered before the login begins.
    StartLogin({this, &PlayerDataManager::LoginGameOK});
    InitEvent();
}

void PlayerDataManager::Update() {
    // The clock counts on locally from the time in the last player record: a frame of 0.25 s adds
    // 250 ms.
    mServerTime += static_cast<int64_t>(Time::RealDelta() * 1000);
    if (reconnectTime > 0) reconnectTime -= Time::RealDelta();
    ShowWaitingNotice();
    if (Model::Init::m_init) ServeLoginRequests();
}

void PlayerDataManager::ServeLoginRequests() {
    ServerGameConfig& gate = ServerGameConfig::ins;
    // isStartLogin stays set, so it is gate.mInit that stops the first login from starting again
    // in the next frame. If that login fails, the retry goes through the reconnect branch, with
    // loginCallback still stored.
    if (isStartLogin && !gate.mInit) {
        gate.mInit = true;
        LoginHelper::ins.OnLoginAsync({this, &PlayerDataManager::LoginOK});
    } else if (gate.mReConnect && reconnectTime <= 0) {
        // The wait counts from the start of one attempt to the next. A request made 4 s after an
        // attempt is not lost: mReConnect stays set until the remaining 6 s have run out.
        reconnectTime = kSecondsBetweenReconnects;
        gate.mReConnect = false;
        LoginHelper::ins.OnReconnectLoginAsync({this, &PlayerDataManager::LoginOK});
    }

    // This stands outside the branches above, so the battle server can reconnect in the same frame
    // as the gate. The flag is cleared before the call, so a request raised during the call
    // survives.
    if (std::exchange(BattleServerHelper::ins.mReConnect, false)) {
        BattleServerHelper::ins.OnReconnectLoginAsync({this, &PlayerDataManager::ConnectAsyncOK});
    }
}

void PlayerDataManager::StartLogin(Action onLogin) {
    loginCallback = std::move(onLogin);
    isStartLogin = true;
}

void PlayerDataManager::LoginGameOK() {
    Log::Info("登录成功");
    Init({this, &PlayerDataManager::RoleInit});
}

void PlayerDataManager::ReConnectLogin(bool resetTime) {
    if (resetTime) reconnectTime = 0;
    ServerGameConfig::ins.mReConnect = true;
}

void PlayerDataManager::ReConnectGame() {
    ServerGameConfig::ins.mAgainMatchGame = true;
    ReConnectLogin(true);
}

void PlayerDataManager::LoginOK(LoginResult result, LoginType /*typeId*/, int code) {
    // The callback is taken out before it runs, so a later reconnect does not repeat it, and it
    // may itself store a new one.
    if (result == LoginResult::OK) return std::exchange(loginCallback, {})();

    DropGate();
    // Trying again with the same version would be refused again, so this notice offers no retry
    // and its answer quits.
    if (code == protocol::kVersionRefused) {
        return NotifyAndQuit(LanguageConfig::GetText("当前游戏版本与服务器版本不统一，请更新游戏继续"));
    }
    // Code 0 means that the server gave no refusal, so the notice keeps to its one line. Otherwise
    // the reason, if there is one, goes on a second line.
    const std::string reason = code == 0 ? "" : RefusalReason(code);
    Notify(DisconnectedText() + (reason.empty() ? "" : "\n" + reason), {this, [this] { ReConnectLogin(true); }});
}

void PlayerDataManager::SyncMapServer(const MP2C_SyncMapServer& push) {
    BattleServerHelper::ins.OnConnectAsync(push.mapadress(), push.realmid(),
                                           {this, &PlayerDataManager::ConnectAsyncOK});
}

void PlayerDataManager::ConnectAsyncOK(LoginResult result, LoginType typeId, int code) {
    if (result == LoginResult::OK) return;

    BattleServerHelper::ins.Dispose();
    // From 0 upwards the answer retries the battle server alone and leaves the gate's login as it
    // is. A negative code is added to the text, so -3 ends the notice with "-3", and the answer
    // does not retry.
    if (code >= 0) return Notify(DisconnectedText(), [] { BattleServerHelper::ins.mReConnect = true; });

    const auto giveUp = [this, typeId] {
        // Checked when the player answers, not when the notice is raised, so a match that has
        // ended meanwhile is not left a second time.
        if (typeId != LoginType::ReconnectLogin || !IsInMatch()) return;
        ExitGame();
        Scenes::Load("GameLogin");
    };
    Notify(DisconnectedText() + std::to_string(code), {this, giveUp});
}

void PlayerDataManager::ExitGame() {
    LeaveRoom();
    BattleServerHelper::ins.LeaveGame();
    ServerGameConfig::ins.ExitGame();
}

void PlayerDataManager::NetDisconnect() {
    DropGate();
    // A match goes on without the gate; the lobby reconnects afterwards.
    if (ShowsConnectionNotices() && !IsInMatch()) Notify(DisconnectedText(), {this, &PlayerDataManager::ReConnectGame});
}

void PlayerDataManager::KickGamer() {
    // Unlike in NetDisconnect, the gate is not dropped here and the answer requests no reconnect;
    // it only sets the flag.
    if (ShowsConnectionNotices()) Notify(DisconnectedText(), [] { ServerGameConfig::ins.mAgainMatchGame = true; });
}

void PlayerDataManager::ForceUpdate() {
    // Set before the gate is dropped, so if closing it is reported as a disconnect, that raises no
    // notice.
    ServerGameConfig::ins.mStopServer = true;
    if (ServerGameConfig::ins.mLogin) DropGate();
    NotifyAndQuit(LanguageConfig::GetText("服务器正在维护中，请稍后再试"));
}

void PlayerDataManager::DropGate() {
    ServerGameConfig::ins.mConnect = false;
    ServerGameConfig::ins.mLogin = false;
    LoginHelper::ins.Dispose();
}

void PlayerDataManager::Notify(std::string text, Action onAnswer) {
    // Waiting for a screen manager, a notice that ends the game is never hidden by a later one.
    if (waitingNotice_ && waitingNotice_->endsGame) return;
    waitingNotice_ = {std::move(text), std::move(onAnswer)};
    ShowWaitingNotice();
}

void PlayerDataManager::NotifyAndQuit(std::string text) {
    waitingNotice_ = {std::move(text), &Application::Quit, true};
    ShowWaitingNotice();
}

void PlayerDataManager::ShowWaitingNotice() {
    if (!waitingNotice_ || !UIManager::Instance) return;
    // The slot is emptied before the toast is shown, so a notice raised meanwhile is kept for the
    // next call. The same action is passed twice, so both ways of answering do the same.
    const Notice notice = *std::exchange(waitingNotice_, std::nullopt);
    UIManager::Instance->ShowToast(notice.text, notice.onAnswer, notice.onAnswer);
}

bool PlayerDataManager::IsPlaceholderName(const std::string& name) {
    return name == Application::Setting(protocol::kPlaceholderNameSetting);
}

std::string PlayerDataManager::StoredName() {
    std::string name = ProgressKeys::kPlayerName.Get();
    if (IsPlaceholderName(name)) name.clear();
    return name;
}

void PlayerDataManager::SyncPlayerData(const G2C_SyncPlayerData& push) {
    Log::Info("SyncPlayerData");
    if (!push.has_playerdata()) return;

    const C_PlayerData& player = push.playerdata();
    roleData.AccountID = player.accountid();
    roleData.Name = player.name();
    // A stored placeholder would pass for a chosen name, and the first run would never draw a nickname.
    if (!player.name().empty() && !IsPlaceholderName(player.name())) ProgressKeys::kPlayerName.Set(player.name());
    roleData.NoramlFininshCount = player.noramlfininshcount();
    roleData.RankFininshCount = player.rankfininshcount();
    roleData.headIndex = player.avatarid();
    roleData.likesCount = player.likecount();

    // This happens with every player record, not just the first, so chat lines and unread counts
    // start empty again. The friend lists are left alone.
    chatWorldDatas.clear();
    chatFriendDatas.clear();
    chatTeamDatas.clear();
    chatFriendsNum.clear();
    worldInvite.clear();

    mServerTime = std::clamp<int64_t>(push.servertime(), 0, kLatestServerTime);
    mInit = true;
    // Comes last, so the callback finds roleData, the clock and mInit already set. It runs for one
    // record only; whoever wants the next must call Init again.
    std::exchange(callback, {})();
}

void PlayerDataManager::SyncRankData(const G2C_SyncRankData& push) {
    Log::Info("SyncRankData");
    // A push without the record leaves the last known scores in place.
    if (!push.has_rankdata()) return;
    roleData.rankScore = push.rankdata().score();
    roleData.protectScore = push.rankdata().protectscore();
    roleData.protect = push.rankdata().protect();
}

void PlayerDataManager::SettleRank(const D2C_SettleRank&) {
    Log::Info("SettleRank");
}

void PlayerDataManager::SyncBattleData(const G2C_SyncBattleData& push) {
    Log::Info("SyncBattleData");
    if (push.has_battledata()) roleData.credit = push.battledata().credit();
}
