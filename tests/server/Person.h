#pragma once

#include "protocol/BrocastType.h"
#include "protocol/Match.pb.h"
#include "protocol/Packet.h"
#include "protocol/Rooms.pb.h"
#include "server/TestClient.h"

/// A bare player, with its connections to the gate and to a match.
struct Person {
    TestClient gate;
    std::optional<TestClient> match;
    MP2C_SyncMapServer ticket;
    MP2C_FirstEnterMap roster;
    MP2C_MapChange change;
    std::vector<MPC2C_Brocast> events;

    void Sync() { match->Call<MP2C_HeartBeatAck>(C2MP_HeartBeatReq()); }

    void Load() {
        match->Send(C2MP_LoadSceneOver());
        Sync();
    }

    void Send(const Packet& packet, int64_t claimedId = 0) {
        MPC2C_Brocast envelope;
        envelope.set_accountid(claimedId);
        envelope.set_channel(static_cast<int32_t>(ChannelType::All));
        envelope.set_info(packet.CloneBytes());
        match->Send(envelope);
        Sync();
    }

    /// The codes of the events since the last call, which are then in `events`.
    std::vector<BrocastType> Codes() {
        Sync();
        events.clear();
        std::vector<BrocastType> codes;
        while (const auto event = match->Take<MPC2C_Brocast>()) {
            codes.push_back(static_cast<BrocastType>(events.emplace_back(*event).info()[0]));
        }
        return codes;
    }

    std::vector<int> States() {
        Sync();
        std::vector<int> states;
        while (const auto state = match->Take<MP2C_SyncGameState>()) states.push_back(state->gamestate());
        return states;
    }
};
