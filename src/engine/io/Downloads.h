#pragma once

#include <memory>
#include <vector>

#include "engine/io/Http.h"

namespace engine {

/// The requests of `Http::Get` that are in flight, each on a thread of its own.
class Downloads {
public:
    Downloads();
    /// Breaks off those that are left.
    ~Downloads();

    Future<HttpResponse> Start(std::string url, float timeout);
    void WaitUntilIdle() const;
    /// Hands the finished ones to the routines that wait for them.
    void Deliver();

private:
    class Request;
    std::vector<std::unique_ptr<Request>> requests_;
};

} // namespace engine
