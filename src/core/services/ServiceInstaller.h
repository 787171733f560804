#pragma once

#include "core/services/ServiceCenter.h"

namespace Korvane::Framework {

/// Stands on the host's object until the host starts.
class ServiceInstallerBase : public Component {
public:
    virtual void _Install(ServiceCenter&) {}
};

/// Installs the service that `Create` makes, which is known by the interface `T`.
template <class T>
class ServiceInstaller : public ServiceInstallerBase {
public:
    void _Install(ServiceCenter& center) override {
        if (auto service = Create()) {
            center._AddRunner(std::make_shared<ServiceRunner<T>>(center, std::move(service), EnableLog));
        }
    }

    /// None installs nothing.
    virtual std::shared_ptr<IService> Create() { return nullptr; }

    bool EnableLog = true;
};

} // namespace Korvane::Framework
