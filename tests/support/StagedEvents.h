#pragma once

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "net/battle/BattleServer.h"
#include "protocol/Match.pb.h"
#include "protocol/Packet.h"

/// Hands the running match an event that the server never sent, as if it came from `sender`.
inline void Deliver(int64_t sender, const Packet& event) {
    MPC2C_Brocast envelope;
    envelope.set_accountid(sender);
    envelope.set_info(event.CloneBytes());
    BattleServer::ins->Actor_Brocast(envelope);
}

/// Notes what is posted on the bus.
class BusLog final : public Component, public MsgRegister {
public:
    static Ref<BusLog> Listen() {
        const auto log = SceneObject::Create("BusLog")->Add<BusLog>();
        MsgFacade::Register(log);
        return log;
    }

    void HandMsg(MsgType msg, const Payload& body) override { bodies[msg].push_back(body); }
    size_t Count(MsgType msg) { return bodies[msg].size(); }

    std::map<MsgType, std::vector<Payload>> bodies;
};
