/*
 * Connects named bridge calls to one `VoiceRoom` and sends its speaking changes back as messages
 * to a listener object. "init" stores the app id and relay address that a later "enterRoom"
 * combines with its own arguments, so it has to come first. The switches all go through `Set`,
 * which works out afresh what the room's microphone and speaker should do.
 */
#include "platform/voice/VoiceBridgeStandIn.h"

#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "platform/bridge/Bridge.h"

using namespace engine;

void VoiceBridgeStandIn::Awake() {
    room_.onSpeaking = [](std::string userId, bool speaking) {
        Bridge::SendMessage(kListener, speaking ? "OnHasAudio" : "OnNoAudio", std::move(userId));
    };

    const auto method = [this](std::string_view name, auto body) { Bridge::Register(kClass, name, {this, body}); };
    method("init", [this](BridgeCall& call) {
        appId_ = call.Arg<std::string>(1);
        relay_ = call.Arg<std::string>(2);
    });
    method("start", [this] { Set(running_, true); });
    method("stop", [this] { Set(running_, false); });
    method("enterRoom", [this](BridgeCall& call) {
        // Sequence and time arrive as text. Text that is no number becomes 0, and the entry is
        // attempted all the same.
        const auto sequence = TryParse<uint64_t>(call.Arg<std::string>(4)).value_or(0);
        const auto time = TryParse<int64_t>(call.Arg<std::string>(5)).value_or(0);
        EnterRoom(
            {appId_, call.Arg<std::string>(0), call.Arg<std::string>(1), call.Arg<std::string>(3), sequence, time},
            call.Arg<std::string>(2));
    });
    method("exitRoom", [this] { room_.Exit(); });
    method("isRoomEntered", [this](BridgeCall& call) { call.result = room_.IsEntered(); });
    method("enableMic", [this](BridgeCall& call) { Set(micOn_, call.Arg<bool>(0)); });
    method("enableSpeaker", [this](BridgeCall& call) { Set(speakerOn_, call.Arg<bool>(0)); });
    method("mute", [this](BridgeCall& call) { Set(muted_, call.Arg<bool>(0)); });
    method("getMicLevel", [this](BridgeCall& call) { call.result = room_.MicLevel(); });
    method("addAudioBlackList", [this](BridgeCall& call) { room_.AddToBlackList(call.Arg<std::string>(0)); });
    method("removeAudioBlackList", [this](BridgeCall& call) { room_.RemoveFromBlackList(call.Arg<std::string>(0)); });
}

void VoiceBridgeStandIn::EnterRoom(const protocol::VoiceIdentity& identity, const std::string& key) {
    room_.Enter(relay_, identity, key, [](voice::Result result) {
        if (result != voice::Result::Ok) Log::Warning("EnterRoom Failed {}", static_cast<int>(result));
    });
}

// `flag` has to be one of this object's own switches, because both results are computed from the
// members after the assignment. After "stop", for instance, "enableMic" with true is remembered
// but leaves the microphone off, and "start" then turns it on unless it is muted.
void VoiceBridgeStandIn::Set(bool& flag, bool value) {
    flag = value;
    room_.EnableMic(running_ && micOn_ && !muted_);
    room_.EnableSpeaker(running_ && speakerOn_);
}
