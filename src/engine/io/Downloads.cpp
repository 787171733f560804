/*
 * Runs each web request on a worker thread of its own and hands the answers back on the thread
 * that calls `Deliver`. `Start` builds a request, whose worker puts the answer into a
 * `std::future`. The promise that the routine waits on is a separate one, resolved in `Deliver`,
 * so that routines resume there and not on the worker.
 */
#include "engine/io/Downloads.h"

#include <chrono>
#include <future>

#include <fmt/format.h>
#include <httplib.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// 32 MiB. The limit is checked after a chunk was appended, so a body may pass it by one chunk
// before the transfer breaks off.
constexpr size_t kMaxBodyBytes = 32 << 20;

} // namespace

class Downloads::Request {
public:
    Request(const std::string& url, float timeout) {
        const auto limit = std::chrono::milliseconds(std::lround(timeout * 1000));
        const size_t pathStart = std::min(url.find_first_of("/?#", url.find("//") + 2), url.size());
        std::string path = url.substr(pathStart, url.find('#') - pathStart);
        if (!path.starts_with('/')) path.insert(0, "/");

        // The client must be in place before the worker starts, since the worker reads it without
        // a lock. A refused address leaves it null, which `Fetch` turns into an error.
        if (Http::IsWebAddress(url)) Prepare(url.substr(0, pathStart), limit);
        answer_ = std::async(std::launch::async, [=, this] { return Fetch(path, limit); });
    }

    ~Request() {
        // Again and again, since the worker may not have opened its socket yet.
        while (client_ && answer_.valid() && answer_.wait_for(1ms) != std::future_status::ready) client_->stop();
    }

    Future<HttpResponse> GetFuture() const { return promise_.GetFuture(); }
    bool IsReady() const { return answer_.wait_for(0s) == std::future_status::ready; }
    void Wait() const { answer_.wait(); }
    // `get` empties the future, so the destructor no longer waits for a delivered request.
    void Deliver() { promise_.Resolve(answer_.get()); }

private:
    void Prepare(const std::string& origin, std::chrono::milliseconds limit) {
        try {
            client_ = std::make_unique<httplib::Client>(origin);
        } catch (const std::logic_error&) {
            return; // A port that is no number.
        }
        client_->set_connection_timeout(limit);
        client_->set_read_timeout(limit);
        client_->set_write_timeout(limit);
        client_->set_follow_location(true);
    }

    HttpResponse Fetch(const std::string& path, std::chrono::milliseconds limit) const try {
        if (!client_) return {.error = "not a web address"};

        // The client's own time-outs start anew with every byte, so a trickle needs a deadline too.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const auto overdue = [&] { return std::chrono::steady_clock::now() >= deadline; };
        std::string body;
        // Returning false makes the client break off and report a failure, which is why the size
        // and the deadline are looked at again below, before the general error.
        const httplib::Result result = client_->Get(path, [&](const char* bytes, size_t count) {
            body.append(bytes, count);
            return body.size() <= kMaxBodyBytes && !overdue();
        });

        if (body.size() > kMaxBodyBytes) return {.error = "the answer is too large"};
        if (!result && overdue()) return {.error = "timed out"};
        if (!result) return {.error = fmt::format("no answer ({})", httplib::to_string(result.error()))};
        // 204 / 100 is 2, a success; 404 gives 4, and the response then has an error beside its
        // status and body.
        const bool success = result->status / 100 == 2;
        return {result->status, std::move(body), success ? "" : fmt::format("HTTP status {}", result->status)};
    } catch (const std::exception& error) {
        // An exception would otherwise wait in the future and be thrown in `Deliver`.
        return {.error = error.what()};
    }

    Promise<HttpResponse> promise_;
    std::unique_ptr<httplib::Client> client_;
    // Declared last and so destroyed first: the future of `std::async` blocks until the worker
    // ends, and the worker still uses the client.
    std::future<HttpResponse> answer_;
};

Downloads::Downloads() = default;
Downloads::~Downloads() = default;

Future<HttpResponse> Downloads::Start(std::string url, float timeout) {
    return requests_.emplace_back(std::make_unique<Request>(url, timeout))->GetFuture();
}

void Downloads::WaitUntilIdle() const {
    for (const auto& request : requests_) request->Wait();
}

void Downloads::Deliver() {
    // Taken out first, since a routine that resumes may start the next download.
    std::vector<std::unique_ptr<Request>> ready;
    for (auto& request : requests_) {
        // Moving a request out leaves a null pointer behind, which the `erase` below clears away.
        if (request->IsReady()) ready.push_back(std::move(request));
    }
    std::erase(requests_, nullptr);
    for (const auto& request : ready) request->Deliver();
}

} // namespace engine
