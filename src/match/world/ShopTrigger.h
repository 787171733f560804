#pragma once

#include "match/world/BaseTrigger.h"

/// The waiting room's shop stand.
class ShopTrigger : public BaseTrigger {
public:
    void Init() override {
        BaseTrigger::Init();
        type = TriggerType::Shop;
        SetEnable(true);
    }
};
