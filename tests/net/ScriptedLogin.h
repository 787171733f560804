#pragma once

#include "net/ScriptedPeer.h"
#include "net/session/Init.h"
#include "net/session/LoginHelper.h"
#include "protocol/Login.pb.h"

/// Logs the client in, with `peer` playing both the realm and the gate.
inline void LogInTo(ScriptedPeer& peer) {
    ClientStaticConfig::Instance = {peer.Address()};
    LoginHelper::ins.OnLoginAsync(nullptr);
    R2C_Login pass;
    pass.set_address(peer.Address());
    peer.Answer<C2R_Login>(pass);
    peer.Answer<C2G_LoginGate>(G2C_LoginGate());
}
