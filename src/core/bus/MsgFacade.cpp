#include "core/bus/MsgFacade.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/FirstValues.h"

namespace MsgFacade {
namespace {

// Shared with the deliveries under way, which so see a removal.
using Registration = std::shared_ptr<engine::Ref<MsgRegister>>;

std::vector<Registration> registers;
const engine::FirstValues firsts{engine::Lifetime::Runtime, registers};

auto Find(const engine::Ref<MsgRegister>& item) {
    return std::ranges::find_if(registers, [&](const Registration& entry) { return *entry == item; });
}

} // namespace

void Register(engine::Ref<MsgRegister> item) {
    std::erase_if(registers, [](const Registration& entry) { return !*entry; });
    if (item && Find(item) == registers.end()) {
        registers.push_back(std::make_shared<engine::Ref<MsgRegister>>(std::move(item)));
    }
}

void DeRegister(const engine::Ref<MsgRegister>& item) {
    const auto found = Find(item);
    if (found == registers.end()) return;
    **found = nullptr;
    registers.erase(found);
}

void SendMsg(MsgType msgType, const Payload& body) {
    const std::vector<Registration> newestFirst(registers.rbegin(), registers.rend());
    for (const Registration& entry : newestFirst) {
        if (MsgRegister* handler = entry->Get()) handler->HandMsg(msgType, body);
    }
}

} // namespace MsgFacade
