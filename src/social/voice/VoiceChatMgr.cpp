/*
 * Connects the phone's voice class to the common back end: Awake listens for its two audio events,
 * Init finds the class and starts it, and the room calls go through Call.
 */
#include "social/voice/VoiceChatMgr.h"

#include "engine/base/Log.h"
#include "net/session/LoginHelper.h"
#include "platform/voice/VoiceBridgeStandIn.h"

using namespace engine;

void VoiceChatMgr::Awake() {
    ins = this;
    Object().KeepAcrossScenes();
    Bridge::Listen(Object(), "OnHasAudio", {this, &VoiceChatMgr::OnHasAudio});
    Bridge::Listen(Object(), "OnNoAudio", {this, &VoiceChatMgr::OnNoAudio});
}

void VoiceChatMgr::EnterRoom(const std::string& roomId, const std::string& userId) {
    const std::string sequence = std::to_string(LoginHelper::ins.NextVoiceSequence());
    const std::string time = std::to_string(LoginHelper::ins.ServerMillis());
    Call("enterRoom", roomId, userId, LoginHelper::ins.VoiceKey(), LoginHelper::ins.VoiceTicket(), sequence, time);
}

// Accepts SetUrl besides the shared setters. Init passes on APPID and mUrl as they stand when it
// runs, so values set later miss that call.
void VoiceChatMgr::InitSDK(const std::string& jsonConfig) {
    ApplySection(jsonConfig, "VoiceChatMgr", {{"SetUrl", {this, &VoiceChatMgr::SetUrl}}});
}

void VoiceChatMgr::Init() {
    const auto activity = Bridge::CurrentActivity();
    if (!activity) return;
    try {
        _mgrJC = Bridge::FindClass(VoiceBridgeStandIn::kClass);
        _mgrJC->Call("init", *activity, APPID, mUrl);
    } catch (const std::exception& error) {
        Log::Warning("[VoiceChatMgr] init sdk fail: {}", error.what());
    }
    // Reached with no class if FindClass threw. If only "init" threw, the class is kept and later
    // calls still go to it.
    if (!_mgrJC) Log::Error("[VoiceChatMgr] init sdk fail.");
}

void VoiceChatMgr::LogFailure(const std::exception& error) {
    Log::Error("ParseDataError{}", error.what());
}
