#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

/// Lights the lamps of the map's surveillance cameras while anybody watches them.
class SurvCameraAnimator : public Component, public MsgRegister {
public:
    static constexpr char kCameraTag[] = "SurvCamera";

    void HandMsg(MsgType msg, const Payload& body) override;

    /// Each reads the bool "on".
    std::vector<Ref<Animator>> survAnimator;

private:
    void Awake() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
};
