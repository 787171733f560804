/*
 * Turns the messages that a network's bridge sends to the adapter's object into the ad manager's
 * events. `Listen` ties the message names of the slot to handlers, and these trace in debug mode
 * and report to the manager if there is one. A completion sets `m_IsCompleted`, and the close
 * after it uses the flag up to request the reward, so the completion has to arrive first.
 */
#include "ads/ADMgr.h"
#include "ads/ADMgrListener.h"
#include "ads/AdMgrHelper.h"
#include "ads/adapters/CADManager.h"
#include "engine/base/Log.h"
#include "platform/adverts/AdvertSlots.h"

using namespace engine;
using enum AdapterSpec::Trait;

// Reads `slot_` without a check, so it may run only once the slot is set. A message whose name is
// empty gets no listener.
void CADManagerBase::Listen(Component& self) {
    const auto hear = [&](std::string_view message, auto handler) {
        if (!message.empty()) Bridge::Listen(self.Object(), std::string(message), {&self, handler});
    };
    const AdvertMessages& messages = slot_->messages;
    hear(messages.loaded, [this](const std::string& text) { OnLoaded(text); });
    hear(messages.loadFailed, [this](const std::string& text) { OnLoadFailed(text); });
    hear(messages.shown, [this] { OnShown(); });
    // A click is only traced; the ad manager gets no event for it.
    hear(messages.clicked, [this] { Trace(spec_.labels.clicked, slot_->messages.clicked); });
    hear(messages.completed, [this] { OnCompleted(); });
    hear(messages.skipped, [this] { OnSkipped(); });
    hear(messages.closed, [this] { OnClosed(); });
    hear(messages.showFailed, [this] { AdMgrHelper::HandleShowFailed(SDKType()); });
    hear(messages.initResult, [this](const std::string& text) { OnInitResult(text); });
}

void CADManagerBase::OnLoaded(const std::string& text) {
    const std::string_view label = spec_.labels.loaded;
    // An empty label stays empty, without `text`, because `Trace` then falls back to the message's
    // name.
    Trace(label.empty() ? "" : std::string(label) + text, slot_->messages.loaded);
    const auto manager = ADMgr::Instance();
    if (manager && spec_.Has(kRaisesLoadOk)) manager->TriggerADLoadOk(SDKType(), "ADVIDEO_LOAD_SUCCESS");
}

void CADManagerBase::OnLoadFailed(const std::string& text) {
    const std::string fixed(spec_.texts.loadFailed);
    const auto manager = ADMgr::Instance();
    // A fixed text of the spec replaces the network's own, which still reaches the debug log
    // below.
    if (manager && m_WhenLoadFailIsReload) manager->TriggerADLoadFail(SDKType(), fixed.empty() ? text : fixed);
    if (m_IsDebug) Log::Info("{} {}", slot_->object, text);
}

void CADManagerBase::OnShown() {
    Trace(spec_.labels.shown, slot_->messages.shown);
    if (const auto manager = ADMgr::Instance()) manager->TriggerADShow(SDKType(), std::string(spec_.texts.shown));
}

void CADManagerBase::OnCompleted() {
    Trace(spec_.labels.completed, slot_->messages.completed);
    if (const auto manager = ADMgr::Instance()) {
        manager->TriggerADComplete(SDKType(), std::string(spec_.texts.completed));
    }
    m_IsCompleted = true;
}

void CADManagerBase::OnSkipped() {
    // Here a skip counts as a completion, so the next close may request the reward.
    if (spec_.Has(kSkipCompletes)) return OnCompleted();
    if (const auto manager = ADMgr::Instance()) manager->TriggerADSkiped(SDKType(), "ADVIDEO_SKIP");
}

void CADManagerBase::OnClosed() {
    Trace(spec_.labels.closed, slot_->messages.closed);
    // A silent close ends here: no event, no count, no reward, and `m_IsCompleted` keeps its
    // value.
    if (spec_.Has(kSilentClose)) return;
    if (const auto manager = ADMgr::Instance()) manager->TriggerADClose(SDKType(), std::string(spec_.texts.closed));
    ++closeCount;

    // Completion, close, close gives one request: the first close clears the flag, and the second
    // returns here.
    if (!spec_.Has(kRequestsReward) || !m_IsCompleted) return;
    if (const auto listener = ADMgrListener::Instance()) listener->RequestReward(SDKType());
    m_IsCompleted = false;
}

void CADManagerBase::OnInitResult(const std::string& text) const {
    if (m_IsDebug || spec_.Has(kAlwaysLogsInit)) Log::Write(LogLevel::Error, text);
}

void CADManagerBase::Trace(std::string_view label, std::string_view message) const {
    if (m_IsDebug) Log::Info("from android/ios, {}", label.empty() ? message : label);
}
