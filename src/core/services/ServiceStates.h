#pragma once

#include "core/services/StateMachine.h"

// The host's three states, in the order that it passes them. Their machine's model is the `ServiceCenter`.

namespace Korvane::Framework {

/// Lets the installers on the host's object install their services, the last one first, and removes them.
class LoadServiceState : public State {
public:
    void Enter(StateMachine& stateMachine) override;
    void Execute(StateMachine& stateMachine, float delta) override;
};

/// Runs the services in installation order.
class StartupServiceState : public State {
public:
    void Enter(StateMachine& stateMachine) override;
    void Execute(StateMachine& stateMachine, float delta) override;
};

/// Pulses the services that are ready, for as long as the host lives.
class RunServiceState : public State {
public:
    void Execute(StateMachine& stateMachine, float delta) override;
};

} // namespace Korvane::Framework
