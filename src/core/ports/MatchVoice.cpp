#include "core/ports/MatchVoice.h"

namespace {

template <class Result = void, class... Args>
Result Call(Result (*operation)(Args...), Args... args) {
    if (!operation) return Result();
    return operation(args...);
}

} // namespace

bool MatchVoice::IsOpen() {
    return Call(facade_.isOpen);
}

void MatchVoice::Close() {
    Call(facade_.close);
}

void MatchVoice::AddUUID(const std::string& uuid) {
    Call<void, const std::string&>(facade_.addUUID, uuid);
}

void MatchVoice::ReceiveVoiceMsg(int id, const std::string& url) {
    Call<void, int, const std::string&>(facade_.receiveVoiceMsg, id, url);
}

bool MatchVoice::IsSpeaking(const Actor& actor) {
    return Call<bool, const Actor&>(facade_.isSpeaking, actor);
}

void MatchVoice::SetMuted(const Actor& actor, bool muted) {
    Call<void, const Actor&, bool>(facade_.setMuted, actor, muted);
}

void MatchVoice::EnableMic(bool isEnabled) {
    Call(facade_.enableMic, isEnabled);
}

void MatchVoice::EnableSpeaker(bool isEnabled) {
    Call(facade_.enableSpeaker, isEnabled);
}

int MatchVoice::GetMicLevel() {
    return Call(facade_.getMicLevel);
}

int MatchVoice::GetPttMicLevel() {
    return Call(facade_.getPttMicLevel);
}

void MatchVoice::StartRecord() {
    Call(facade_.startRecord);
}

void MatchVoice::StopRecord() {
    Call(facade_.stopRecord);
}
