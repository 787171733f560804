/*
 * Drives the gate's heartbeat: a due timer starts a call on the gate session, whose round trip
 * becomes `Ping`, while a call that fails or waits too long is raised as a lost connection.
 */
#include "net/session/HeartBeatComponent.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "net/session/LoginHelper.h"
#include "net/session/MsgListener.h"
#include "net/session/Session.h"
#include "protocol/Login.pb.h"

using namespace engine;

void HeartBeatComponent::Update() {
    if (timers_.IsDue(Time::RealDelta())) StartRoutine(Beat());
    if (IsRunning() && timers_.IsOverdue(Time::RealDelta())) ReportLoss();
}

Routine HeartBeatComponent::Beat() {
    const double sentAt = Time::RealNow();
    timers_.HeartBeatLock = true;
    try {
        co_await LoginHelper::ins.GateSession().Call<G2C_HeartBeat>(C2G_HeartBeat());
    } catch (const CallError&) {
        // The lock stays set on this path, so this component sends no further heartbeat.
        ReportLoss();
        co_return;
    }
    timers_.HeartBeatLock = false;
    Ping = static_cast<float>(Time::RealNow() - sentAt);
}

void HeartBeatComponent::ReportLoss() {
    MsgListener::SendMessage(ListenerType::NetDisconnect);
    Log::Info("掉线TODO!");
}
