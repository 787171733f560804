#pragma once

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

/// The red flicker over the whole screen while an emergency runs.
class ScreenEffect : public Component, public MsgRegister {
public:
    enum class ScreenEffectType { Redflicker };

    void HandMsg(MsgType msg, const Payload& body) override;
    void SetEffectState(bool state, ScreenEffectType type);

    Ref<SceneObject> redflickerContent;
    Ref<AudioSource> siren; ///< Only the first seconds: a blackout may last for minutes.

private:
    void Awake() override { MsgFacade::Register(this); }
    void OnDestroy() override { MsgFacade::DeRegister(this); }
    void StopSiren();
};

Ref<ScreenEffect> BuildScreenEffect(Node parent);
