#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

/// Tells a panel what meets the trigger of one of its parts.
class TriggerRelay : public Component, public engine::ContactListener {
public:
    Signal<engine::Collider&> entered, stayed;

private:
    void OnTriggerEnter(engine::Collider& other) override { entered.Emit(other); }
    void OnTriggerStay(engine::Collider& other) override { stayed.Emit(other); }
};

/// An unseen trigger area. `parent` stands under a `PanelPhysics`.
Ref<TriggerRelay> BuildTriggerArea(Node parent, std::string name, Vec2 at, Vec2 size);
