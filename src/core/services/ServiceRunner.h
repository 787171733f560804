#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "core/services/IService.h"
#include "core/services/Logger.h"

namespace Korvane::Framework {

class ServiceCenter;

using ServiceShutdown = std::function<void(IService&)>;

/// Takes one service through its life on the host.
class ServiceRunnerBase : public IServiceRunner, public std::enable_shared_from_this<ServiceRunnerBase> {
public:
    ServiceRunnerBase(ServiceCenter& center, std::shared_ptr<IService> service);

    void Ready() override { isReady_ = true; }
    virtual void Startup() { service_->Run(*this); }
    /// Leaves the host and terminates the service.
    virtual void Shutdown();
    void Pulse(float delta);
    void NotifyShutdown(IService& service) const;
    /// Draws the service's graph, if it has one, from `y` down. Returns the height drawn.
    float DrawGraph(ImmediateGui& gui, float y) const;

    const std::shared_ptr<IService>& Service() const { return service_; }
    bool _IsReady() const { return isReady_; }

    /// Hears of every other service that shuts down.
    ServiceShutdown OnShutdown;

protected:
    /// How the host wants its loggers.
    LogType HostLogType() const;
    LogLevel HostLogLevel() const;

private:
    Ref<ServiceCenter> center_;
    std::shared_ptr<IService> service_;
    bool isReady_ = false;
};

/// A runner with the logger of `T`, the interface by which its service is known.
template <class T>
class ServiceRunner : public ServiceRunnerBase {
public:
    ServiceRunner(ServiceCenter& center, std::shared_ptr<IService> service, bool enableLog)
        : ServiceRunnerBase(center, std::move(service)),
          logger_(std::make_unique<Logger<T>>(HostLogType(), HostLogLevel(), enableLog)) {}

    void Startup() override {
        ServiceRunnerBase::Startup();
        if (logger_) logger_->_Init();
    }

    void Shutdown() override {
        if (logger_) logger_->_Dispose();
        logger_.reset();
        ServiceRunnerBase::Shutdown();
    }

private:
    std::unique_ptr<Logger<T>> logger_;
};

} // namespace Korvane::Framework
