#pragma once

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

/// Shows everybody on the map that a task is being done. It stands on the rubbish chute, and also works the cannon.
class TaskAnimator : public Component, public MsgRegister {
public:
    void HandMsg(MsgType msg, const Payload& body) override;

    // For the chute's clip to call.
    void setAnimatorOn();
    void rubbishAnimatorPlay();

    /// 1 when the lower barrel fires next, 0 for the upper.
    int judge = 1;
    Ref<SceneObject> rubbishParticle;
    /// Reads the bools "on" and "isUp".
    Ref<Animator> fireAnimator;

private:
    void Start() override { MsgFacade::Register(this); }
    void OnDestroy() override { MsgFacade::DeRegister(this); }
    void Fire();
};
