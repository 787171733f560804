/*
 * Shows or hides the red flicker on two bus messages, and stops its siren six seconds after it
 * starts, while the flicker itself may go on.
 */
#include "tasks/sabotage/ScreenEffect.h"

#include "engine/audio/AudioSource.h"

namespace {

constexpr float kSirenSeconds = 6;

} // namespace

void ScreenEffect::HandMsg(MsgType msg, const Payload& body) {
    // Both messages share one payload type; others must be turned away before Read.
    if (msg != MsgType::ScreenEffectOn && msg != MsgType::ScreenEffectOff) return;
    SetEffectState(
        msg == MsgType::ScreenEffectOn,
        static_cast<ScreenEffectType>(MsgFacade::Read<MsgType::ScreenEffectOn, MsgType::ScreenEffectOff>(body)));
}

void ScreenEffect::SetEffectState(bool state, ScreenEffectType type) {
    if (type != ScreenEffectType::Redflicker) return;
    redflickerContent->SetActive(state);
    if (state) After(kSirenSeconds, &ScreenEffect::StopSiren);
}

void ScreenEffect::StopSiren() {
    siren->Stop();
}
