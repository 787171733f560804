/*
 * Keeps one list of registered handlers and delivers each message over a copy of it. SendMsg
 * without a body first checks that the code allows this, then joins the templated SendMsg in
 * Deliver. Refuse is the common exit for a body that does not fit, and it always throws, so no
 * handler is called after it.
 */
#include "core/bus/MsgFacade.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/core.h>

namespace MsgFacade {
namespace {

// Shared with the deliveries under way, which so see a removal.
using Registration = std::shared_ptr<engine::Ref<MsgRegister>>;

std::vector<Registration> registers;

auto Find(const engine::Ref<MsgRegister>& item) {
    return std::ranges::find_if(registers, [&](const Registration& entry) { return *entry == item; });
}

} // namespace

void Register(engine::Ref<MsgRegister> item) {
    // Handles that have become empty are cleared out only here, so until the next registration
    // Deliver has to pass over them.
    std::erase_if(registers, [](const Registration& entry) { return !*entry; });
    if (item && Find(item) == registers.end()) {
        registers.push_back(std::make_shared<engine::Ref<MsgRegister>>(std::move(item)));
    }
}

// Erasing alone would not stop a delivery under way, since its copied list still holds the entry;
// emptying the shared handle does.
void DeRegister(const engine::Ref<MsgRegister>& item) {
    const auto found = Find(item);
    if (found == registers.end()) return;
    **found = nullptr;
    registers.erase(found);
}

namespace Bodies {

void Refuse(MsgType code, const std::type_info& sent) {
    struct Row {
        MsgType code;
        std::string_view name, body;
    };
    static constexpr Row kRows[] = {
#define MSG(name, code, body) {MsgType::name, #name, #body},
#include "core/bus/MsgType.def"
#undef MSG
    };
    const auto row = std::ranges::find(kRows, code, &Row::code);
    // A value cast from an integer outside the list has no row and so no name to report.
    if (row == std::end(kRows)) throw BadPayload(fmt::format("No message has the code {}", static_cast<int32_t>(code)));
    const std::string_view body = row->body == "void" ? "nothing" : row->body;
    throw BadPayload(fmt::format("{} takes {}, not {}", row->name, body, BadPayload::Describe(sent)));
}

void Deliver(MsgType msgType, const Payload& body) {
    // Handlers may register or deregister while they run, which would invalidate iterators into
    // the list itself. With A, B and C registered in that order, the copy runs C, B, A.
    const std::vector<Registration> newestFirst(registers.rbegin(), registers.rend());
    for (const Registration& entry : newestFirst) {
        if (MsgRegister* handler = entry->Get()) handler->HandMsg(msgType, body);
    }
}

} // namespace Bodies

void SendMsg(MsgType msgType) {
    switch (msgType) {
#define MSG(name, code, body)                                                                                   \
    case MsgType::name:                                                                                         \
        if (!Bodies::MayBeLeftOut<MsgBodies::Of<MsgType::name>::Type>()) Bodies::Refuse(msgType, typeid(void)); \
        return Bodies::Deliver(msgType, {});
#include "core/bus/MsgType.def"
#undef MSG
    }
    // Reached only by a value outside the list, because each case returns or throws.
    Bodies::Refuse(msgType, typeid(void));
}

} // namespace MsgFacade
