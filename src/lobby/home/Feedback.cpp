/*
 * Sends a player's message to the gate, or keeps it with the progress as a JSON list until a
 * connection exists. SendOrKeep tries at once and appends on failure; SendWaiting later works
 * through the list from its end. The whole list is rewritten at each change.
 */
#include "lobby/home/Feedback.h"

#include <nlohmann/json.hpp>

#include "app/config/DevConfig.h"
#include "app/progress/ProgressKeys.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "net/session/LoginHelper.h"
#include "net/session/Session.h"
#include "protocol/Account.pb.h"

// The member names are the stored JSON keys, so renaming one loses its value in messages already
// kept. A missing key takes the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Feedback, contact, content, RAM, operatingSystem, version, platform,
                                                deviceModel, DownloadSources)

namespace {

void Store(const std::vector<Feedback>& waiting) {
    ProgressKeys::kWaitingFeedback.Set(nlohmann::json(waiting).dump());
}

/// False when the gate cannot be reached.
bool SendFeedback(const Feedback& feedback) {
    if (!LoginHelper::ins.checkNetWork(true)) return false;
    C2G_Feedback_Ntt notice;
    notice.set_suggestion(feedback.content);
    notice.set_contact(feedback.contact);
    notice.set_ramsize(std::to_string(feedback.RAM));
    notice.set_osv(feedback.operatingSystem);
    // No answer is awaited: true means that the notice was passed to the session.
    LoginHelper::ins.GateSession().Send(notice);
    return true;
}

} // namespace

Feedback Feedback::FromThisDevice(std::string contact, std::string content) {
    const engine::DeviceFacts& device = engine::Device::Facts();
    return {.contact = std::move(contact),
            .content = std::move(content),
            .RAM = device.memoryMegabytes,
            .operatingSystem = device.operatingSystem,
            .version = ::DevConfig::ClientVersion,
            .platform = device.platform,
            .deviceModel = device.model,
            .DownloadSources = ::DevConfig::DownloadSources};
}

std::vector<Feedback> Feedback::Waiting() {
    try {
        return nlohmann::json::parse(ProgressKeys::kWaitingFeedback.Get()).get<std::vector<Feedback>>();
    } catch (const nlohmann::json::exception& error) {
        // Text that is not JSON and entries of the wrong type both end here and count as nothing
        // waiting.
        engine::Log::Error("The waiting feedback cannot be read: {}", error.what());
        return {};
    }
}

void Feedback::SendWaiting() {
    std::vector<Feedback> waiting = Waiting();
    while (!waiting.empty() && SendFeedback(waiting.back())) {
        waiting.pop_back();
        // Stored after each message, so an interruption does not send the earlier ones again. If
        // A, B and C wait and the gate is lost after C, then A and B remain in order.
        Store(waiting);
    }
}

bool Feedback::SendOrKeep() const {
    if (SendFeedback(*this)) return true;
    std::vector<Feedback> waiting = Waiting();
    waiting.push_back(*this);
    Store(waiting);
    return false;
}
