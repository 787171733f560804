#include "tasks/sabotage/ScreenEffect.h"

void ScreenEffect::HandMsg(MsgType msg, const Payload& body) {
    if (msg != MsgType::ScreenEffectOn && msg != MsgType::ScreenEffectOff) return;
    SetEffectState(msg == MsgType::ScreenEffectOn, static_cast<ScreenEffectType>(body.As<int>()));
}

void ScreenEffect::SetEffectState(bool state, ScreenEffectType type) {
    if (type == ScreenEffectType::Redflicker) redflickerContent->SetActive(state);
}
