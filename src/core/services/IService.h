#pragma once

#include <string>

class ImmediateGui;

namespace Korvane::Framework {

class IServiceRunner {
public:
    virtual ~IServiceRunner() = default;

    /// The service calls this, from its `Run` or later. Until then it is not pulsed, found or drawn.
    virtual void Ready() = 0;
};

/// Something that a `ServiceCenter` hosts. All of it runs on the main thread.
class IService {
public:
    virtual ~IService() = default;

    /// Unique among the host's services.
    virtual std::string Id() const = 0;
    /// `runner` lasts until `Terminate`.
    virtual void Run(IServiceRunner& runner) = 0;
    virtual void Pulse(float delta) = 0;
    virtual void Terminate() = 0;
};

/// A second interface, for a service that draws itself in the host's debug overlay.
class IServiceGraph {
public:
    virtual ~IServiceGraph() = default;

    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual void Draw(ImmediateGui& gui) = 0;
};

} // namespace Korvane::Framework
