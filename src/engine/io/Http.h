#pragma once

#include <string>
#include <string_view>

#include "engine/time/Future.h"

namespace engine {

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why it failed, in a line fit for the log. Empty after a complete answer with a 2xx status.
    std::string error;

    bool Ok() const { return error.empty(); }
};

namespace Http {

/// Downloads on another thread: `const HttpResponse page = co_await Http::Get(url);`. A failure is a response with an
/// `error`, never an exception. The time-out is in seconds of the machine's own time.
Future<HttpResponse> Get(std::string_view url, float timeout = 10);

/// Blocks until no download is in flight; the next frame delivers them. A virtual clock calls this before each frame,
/// so that a download takes no game time.
void WaitUntilIdle();

/// An http or https address with a host and without blanks or control characters.
bool IsWebAddress(std::string_view url);

} // namespace Http
} // namespace engine
