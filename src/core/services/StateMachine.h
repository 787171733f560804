#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "core/services/C0.h"

namespace Korvane::Framework {

class StateMachine;

class State : public C0 {
public:
    virtual void Enter(StateMachine&) {}
    virtual void Execute(StateMachine&, float /*delta*/) {}
    virtual void Exit(StateMachine&) {}
};

/// Holds one state at a time. A state may replace itself from inside its own hooks.
class StateMachine : public C0 {
public:
    explicit StateMachine(Payload model) : model_(std::move(model)) {}

    /// What the states work on.
    const Payload& Model() const { return model_; }

    void ChangeState(const std::shared_ptr<State>& state) {
        if (const auto old = state_) old->Exit(*this);
        state_ = state;
        if (state) state->Enter(*this);
    }

    void Pulse(float delta) {
        if (const auto current = state_) current->Execute(*this, delta);
    }

    void Dispose() override {
        ChangeState(nullptr);
        model_ = {};
    }

private:
    Payload model_;
    std::shared_ptr<State> state_;
};

} // namespace Korvane::Framework
