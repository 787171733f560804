#pragma once

#include "engine/physics/Collider.h"
#include "match/world/BaseTrigger.h"

/// The admin table, whose map shows where everybody is. Walking away from it closes the map.
class GreenMapTrigger : public BaseTrigger, public engine::ContactListener {
public:
    void Init() override;

private:
    void OnTriggerExit(engine::Collider& other) override;
};
