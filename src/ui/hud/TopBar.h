#pragma once

#include "app/global/GameEnums.h"
#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

/// The strip along the top of a match: the latency, the buttons that open screens, and the voice switches.
class TopBar : public Component, public MsgRegister {
public:
    void OnClick(SceneObject& go);
    void EnableMicrophone(bool state);
    /// True switches the speaker on.
    void EnableMute(bool state);
    void UpdatePing();
    void HandleGameStateChange(GameState gameState);
    void HandMsg(MsgType msg, const Payload& body) override;

    Ref<Label> pingTxt;
    Ref<SceneObject> microphoneBtn, volumeBtn, mapBtn, shopBtn, chatBtn;
    Ref<SceneObject> microphoneImg, volumeImg; ///< Each is shown while its switch is off.

private:
    void Start() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
};

Ref<TopBar> BuildTopBar(Node parent);
