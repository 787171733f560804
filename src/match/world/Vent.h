#pragma once

#include <vector>

#include "core/bus/MsgFacade.h"
#include "match/world/BaseTrigger.h"

class Vent;

/// The button that leads from a vent to one that it is linked with.
class VentArrow : public Component {
public:
    void OnArrowClick();

    Ref<Vent> outPutVent;

private:
    void Start() override;
};

/// A way into the ducts. It glows red, and shows its arrows while the local player sits in it. The dead use none.
class Vent : public BaseTrigger, public MsgRegister {
public:
    void Init() override { type = TriggerType::Vent; }
    void SetEdgeLight(bool edge) override;
    void SetHighLight(bool highLight) override;
    void StartOperate() override;
    void EndOperate() override;

    void SetAllFlagState(bool state);
    void HandMsg(MsgType msg, const Payload& body) override;

    std::vector<Ref<VentArrow>> outVents;
    /// Reads the bool "Open".
    Ref<Animator> lid;

private:
    void Start() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
};
