#pragma once

#include "match/world/BaseTrigger.h"

/// The button that calls an emergency meeting.
class EmergencyReportTrigger : public BaseTrigger {
public:
    void Init() override;
    void SetEnable(bool enable) override;
    void StartOperate() override;
};
