/*
 * Forwards each voice call to its plugged-in operation through `Call`, which supplies a neutral
 * answer when there is none.
 */
#include "core/ports/MatchVoice.h"

namespace {

template <class Result = void, class... Args>
Result Call(Result (*operation)(Args...), Args... args) {
    // `Result()` is false for the queries, 0 for the levels and nothing for void.
    if (!operation) return Result();
    return operation(args...);
}

} // namespace

bool MatchVoice::IsOpen() {
    return Call(Plugged().isOpen);
}

void MatchVoice::Close() {
    Call(Plugged().close);
}

void MatchVoice::AddUUID(const std::string& uuid) {
    // The types are spelled out because deduction would find `const std::string&` in the operation
    // but `std::string` in the argument, and fail. Plain `bool` arguments, as in `EnableMic`,
    // agree and need no help.
    Call<void, const std::string&>(Plugged().addUUID, uuid);
}

void MatchVoice::ReceiveVoiceMsg(int id, const std::string& url) {
    Call<void, int, const std::string&>(Plugged().receiveVoiceMsg, id, url);
}

bool MatchVoice::IsSpeaking(const Actor& actor) {
    return Call<bool, const Actor&>(Plugged().isSpeaking, actor);
}

void MatchVoice::SetMuted(const Actor& actor, bool muted) {
    Call<void, const Actor&, bool>(Plugged().setMuted, actor, muted);
}

void MatchVoice::EnableMic(bool isEnabled) {
    Call(Plugged().enableMic, isEnabled);
}

void MatchVoice::EnableSpeaker(bool isEnabled) {
    Call(Plugged().enableSpeaker, isEnabled);
}

int MatchVoice::GetMicLevel() {
    return Call(Plugged().getMicLevel);
}

int MatchVoice::GetPttMicLevel() {
    return Call(Plugged().getPttMicLevel);
}

void MatchVoice::StartRecord() {
    Call(Plugged().startRecord);
}

void MatchVoice::StopRecord() {
    Call(Plugged().stopRecord);
}
