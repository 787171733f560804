#pragma once

#include "core/bus/MsgType.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"

/// What a component implements to hear the bus. It gets every message and ignores the codes that it does not handle.
class MsgRegister {
public:
    virtual void HandMsg(MsgType msg, const Payload& body) = 0;

protected:
    ~MsgRegister() = default;
};

/// The game's message bus. Main thread only.
namespace MsgFacade {

/// `Register(this)`. A handler that is registered already keeps its place.
void Register(engine::Ref<MsgRegister> item);
void DeRegister(const engine::Ref<MsgRegister>& item);

/// Calls each handler once, the newest registration first, before it returns. Handlers that are added, removed or
/// destroyed meanwhile are skipped. A handler's exception ends the delivery and reaches the sender.
void SendMsg(MsgType msgType, const Payload& body = {});

} // namespace MsgFacade
