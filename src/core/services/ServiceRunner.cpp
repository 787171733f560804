#include "core/services/ServiceRunner.h"

#include "core/services/ServiceCenter.h"
#include "core/services/overlay/ImmediateGui.h"

namespace Korvane::Framework {

ServiceRunnerBase::ServiceRunnerBase(ServiceCenter& center, std::shared_ptr<IService> service)
    : center_(center), service_(std::move(service)) {}

void ServiceRunnerBase::Shutdown() {
    if (!service_) return;
    const auto self = shared_from_this(); // The host's list may be its only owner.
    center_->_RemoveRunner(*this);
    service_->Terminate();
    isReady_ = false;
    center_ = nullptr;
    service_.reset();
}

void ServiceRunnerBase::Pulse(float delta) {
    if (isReady_) std::shared_ptr(service_)->Pulse(delta);
}

void ServiceRunnerBase::NotifyShutdown(IService& service) const {
    if (OnShutdown) OnShutdown(service);
}

float ServiceRunnerBase::DrawGraph(ImmediateGui& gui, float y) const {
    auto* graph = dynamic_cast<IServiceGraph*>(service_.get());
    if (!isReady_ || !graph) return 0;
    gui.Group({ServiceCenter::SERVICE_MARGIN, y}, {graph->Width(), graph->Height()}, [&] { graph->Draw(gui); });
    return graph->Height();
}

LogType ServiceRunnerBase::HostLogType() const {
    return center_->LogType;
}

LogLevel ServiceRunnerBase::HostLogLevel() const {
    return center_->LogLevel;
}

} // namespace Korvane::Framework
