/*
 * Forwards each voice call to the matching pointer in `facade_`, which `PlugIn` replaces as a
 * whole.
 */
#include "core/ports/VoiceRoom.h"

// Its members start as constant nulls, so this is set before any code runs and cannot overwrite an
// early `PlugIn`.
VoiceRoom::Facade VoiceRoom::facade_;

namespace {

template <class Result = void, class... Args>
Result Call(Result (*operation)(Args...), Args... args) {
    // A null operation yields false, 0 or nothing, depending on the result type.
    if (!operation) return Result();
    return operation(args...);
}

} // namespace

bool VoiceRoom::IsOpen() {
    return Call(facade_.isOpen);
}

void VoiceRoom::Close() {
    Call(facade_.close);
}

void VoiceRoom::AddUUID(const std::string& uuid) {
    // Reference parameters need explicit types: the pack would otherwise be deduced both as a
    // reference and as a plain value, which does not compile.
    Call<void, const std::string&>(facade_.addUUID, uuid);
}

void VoiceRoom::ReceiveVoiceMsg(int id, const std::string& url) {
    Call<void, int, const std::string&>(facade_.receiveVoiceMsg, id, url);
}

bool VoiceRoom::IsSpeaking(const Actor& actor) {
    return Call<bool, const Actor&>(facade_.isSpeaking, actor);
}

void VoiceRoom::SetMuted(const Actor& actor, bool muted) {
    Call<void, const Actor&, bool>(facade_.setMuted, actor, muted);
}

void VoiceRoom::EnableMic(bool isEnabled) {
    Call(facade_.enableMic, isEnabled);
}

void VoiceRoom::EnableSpeaker(bool isEnabled) {
    Call(facade_.enableSpeaker, isEnabled);
}

int VoiceRoom::GetMicLevel() {
    return Call(facade_.getMicLevel);
}

int VoiceRoom::GetPttMicLevel() {
    return Call(facade_.getPttMicLevel);
}

void VoiceRoom::StartRecord() {
    Call(facade_.startRecord);
}

void VoiceRoom::StopRecord() {
    Call(facade_.stopRecord);
}
