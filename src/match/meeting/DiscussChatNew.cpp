/*
 * Hosts the shared chat panel outside the meeting: being enabled empties it and sets it up, being
 * disabled closes it, and incoming messages feed it lines in between.
 */
#include "match/meeting/DiscussChatNew.h"

#include "app/global/XGlobal.h"
#include "engine/widgets/Button.h"
#include "match/meeting/ChatParam.h"
#include "match/meeting/DiscussChat.h"
#include "match/meeting/VoiceMode.h"

void DiscussChatNew::EnablMicrophone() {
    XGlobal::SetEnableMicrophone(!XGlobal::enableMicrophone());
    MsgFacade::SendMsg(MsgType::EnableMic);
}

void DiscussChatNew::mHandMsg(MsgType msg, const Payload& body) {
    BaseUI::mHandMsg(msg, body);
    if (msg == MsgType::EnableMic) outImg->SetActive(!XGlobal::enableMicrophone());
    if (msg == MsgType::StartGame) OnBack();
    if (msg == MsgType::Chat) discussChat->Receive(MsgFacade::Read<MsgType::Chat>(body));
}

void DiscussChatNew::OnEnable() {
    discussChat->Clear();
    discussChat->Init();
    // Draws the current setting at once, without waiting for an EnableMic message.
    outImg->SetActive(!XGlobal::enableMicrophone());
    micBtn->Object().SetActive(CurrentVoiceMode() == VoiceMode::FreeTalk);
}

void DiscussChatNew::OnDisable() {
    // Also ends a voice message whose button is still held.
    discussChat->Close();
}
