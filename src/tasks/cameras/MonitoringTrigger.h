#pragma once

#include "engine/physics/Collider.h"
#include "match/world/BaseTrigger.h"

/// The camera console on the map, open to every role. Walking away from it ends the watching.
class MonitoringTrigger final : public BaseTrigger, public engine::ContactListener {
public:
    void Init() override;

private:
    void OnTriggerExit(engine::Collider& other) override;
};

/// Names the animator of a console.
class MonitoringCtrl final : public Component {
public:
    Ref<Animator> anim;
};
