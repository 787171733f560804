#pragma once

#include "core/screens/BaseUI.h"

class DiscussChat;

/// The chat of the waiting room. It closes when the match starts.
class DiscussChatNew : public BasePopUp {
public:
    void EnablMicrophone();

    Ref<DiscussChat> discussChat;
    Ref<Button> micBtn;
    Ref<SceneObject> outImg; ///< The crossed microphone.

protected:
    void mHandMsg(MsgType msg, const Payload& body) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

Ref<DiscussChatNew> BuildRoomChat(Node parent);
