// The requests that `LoginHelper` sends on the gate session.

#include "core/ports/Toasts.h"
#include "engine/scene/Scenes.h"
#include "net/session/LoginHelper.h"
#include "net/session/Session.h"
#include "protocol/Account.pb.h"
#include "protocol/Login.pb.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"

using namespace engine;

namespace {

// The join results that get their own notice; `Join` passes over other results without one.
constexpr int kNoSuchRoom = -1;
constexpr int kRoomIsFull = -4;
constexpr std::string_view kJoinLost = "与服务器断开连接，请重试";

} // namespace

// When `checkNetWork` says yes, `gate_` is set and not disposed, so it can be used at once.
// Otherwise the message is dropped, with no queue and no second try.
void LoginHelper::Send(bool check, const NetMessage& message) {
    if (checkNetWork(check)) gate_->Send(message);
}

void LoginHelper::CreateRoom(const GameBaseConfig& config) {
    C2G_CreateCustomGame message;
    *message.mutable_config() = config;
    Send(true, message);
}

void LoginHelper::StartMatch(int gameMode, int hat, int skin, int pet) {
    C2G_StartPreCreateGameMatch message;
    // Just the mode is filled in; the other fields of the configuration keep their protobuf
    // defaults.
    message.mutable_config()->set_gamemode(gameMode);
    GamerBundle& look = *message.mutable_bundle();
    look.set_hat(hat);
    look.set_skin(skin);
    look.set_pet(pet);
    Send(true, message);
}

void LoginHelper::CancelMatch() {
    Send(true, C2MH_CancleMatch());
}

Future<void> LoginHelper::JoinCustomGame(int64_t roomID) {
    return RunRequest(this, Join(roomID));
}

// Whoever asks to join has pressed a button and waits to see the room, so a join that goes nowhere says why.
Routine LoginHelper::Join(int64_t roomID) {
    if (Scenes::CurrentName() == "SampleScene") co_return; // Already in a match, which the player stays in.
    if (!checkNetWork(true)) {
        // The routine ends normally here, so the future completes without an error although no
        // request was sent.
        Toasts::ShowNotice(kJoinLost);
        co_return;
    }

    C2G_JoinCustomGameReq request;
    request.set_gameroomid(roomID);
    G2C_JoinCustomGameAck reply;
    try {
        reply = co_await gate_->Call<G2C_JoinCustomGameAck>(request);
    } catch (const std::exception&) {
        Toasts::ShowNotice(kJoinLost);
        // Passed on so that `RunRequest` logs the error and the future reports the failure.
        throw;
    }
    // A reply gets this far only if its RPC status is good, since `Session` turns a failed status
    // into an exception. `result` is the separate answer about the room.
    if (reply.result() == kRoomIsFull) Toasts::ShowNotice("房间已满员");
    if (reply.result() == kNoSuchRoom) Toasts::ShowNotice("房间不存在");
}

void LoginHelper::sendPlayerName(const std::string& name) {
    C2G_Rename message;
    message.set_name(name);
    Send(true, message);
}

void LoginHelper::sendPlayerHeadIndex(int headIndex) {
    C2G_ChangeAvatar message;
    message.set_avatarid(headIndex);
    Send(true, message);
}

// Serves both friend requests. It skips `checkNetWork`: without a gate session `GateSession`
// throws, and `RunRequest` logs that. The awaited reply is not read here; `MsgListener` has
// already offered it to listeners if its class name is a kind.
template <class Reply, class Request>
Routine LoginHelper::AskAbout(int64_t accountId) {
    Request request;
    request.set_targetaccountid(accountId);
    co_await GateSession().Call<Reply>(request);
}

void LoginHelper::MakeFriend(int64_t accountId) {
    // The future is dropped, so a failure shows up in the log alone.
    RunRequest(this, AskAbout<G2C_MakeFriendAck, C2G_MakeFriendReq>(accountId));
}

void LoginHelper::RemoveFriend(int64_t accountId) {
    RunRequest(this, AskAbout<G2C_RemoveFriendAck, C2G_RemoveFriendReq>(accountId));
}

void LoginHelper::sendAddLike(int64_t accountId) {
    C2G_AddLike message;
    message.set_targetaccountid(accountId);
    Send(true, message);
}

void LoginHelper::sendLocation(double lat, double lng) {
    C2G_SyncLocation message;
    message.set_lat(lat);
    message.set_lng(lng);
    // Passing false lets this go out when remote mode is off; the connection itself must still be
    // up.
    Send(false, message);
}

void LoginHelper::sendChatMsg(int typeId, const std::string& msg, int64_t targetAccountId, int64_t param) {
    C2G_TalkTo message;
    message.set_type(typeId);
    message.set_words(msg);
    message.set_targetaccountid(targetAccountId);
    message.set_param(param);
    Send(true, message);
}

void LoginHelper::SendPassTime(float time, int deaths) {
    C2G_SyncPassTime message;
    message.set_passtime(time);
    // This field carries the number of deaths, not a duration.
    message.set_deadtime(deaths);
    Send(false, message);
}

void LoginHelper::SendLocalGameState(int state) {
    C2G_SyncLocalGameState message;
    message.set_state(state);
    // Like the pass time, the local state is also reported outside remote mode.
    Send(false, message);
}

void LoginHelper::sendSwitchHeartBeatState(int state) {
    C2G_SwitchHeartBeatState message;
    message.set_state(state);
    // Only tells the gate: the timers of `HeartBeatComponent` are not changed by it.
    Send(true, message);
}
