// The server alone, for friends on one network.

#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/Version.h"
#include "server/Server.h"

namespace {

constexpr uint16_t kDefaultPort = 7460;
// For a command line that does not parse. Later failures, a password with letters among them, end
// with `EXIT_FAILURE` instead.
constexpr int kUsageError = 2;

// A signal handler receives nothing but the signal's number, so it finds the server here. While
// this is null, `StopOnSignal` does nothing.
std::atomic<server::Server*> running = nullptr;

void StopOnSignal(int) {
    if (server::Server* server = running) server->Stop();
}

// An unset variable counts as an empty one. Without XDG_DATA_HOME, a HOME of /srv/game gives
// /srv/game/.local/share/quillmoor-server; without either, the path is relative to the working
// directory.
std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "quillmoor-server";
}

void Serve(server::ServerOptions options) {
    const engine::SystemClock clock;
    server::Server server(std::move(options), clock);
    // Set before the handlers are installed, so that the first signal they catch already finds the
    // server.
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);

    fmt::print("ready {}\n", server.BaseUrl());
    // Output into a pipe is buffered, and `Run` keeps this thread, so without the flush a program
    // waiting for the line might not see it.
    std::fflush(stdout);
    server.Run();
    running = nullptr;
}

int Main(int argc, char** argv) {
    server::ServerOptions options{.port = kDefaultPort, .dataFolder = DefaultDataFolder()};
    std::string password;
    std::filesystem::path settingsFile;
    bool verbose = false;
    std::string map, deal;

    CLI::App app("The Quillmoor server. Players join it with: quillmoor --server http://ADDR:PORT/",
                 "quillmoor-server");
    // Options copy these defaults when they are added, so this has to precede them. The help then
    // shows the values that the variables hold at that point.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.listen, "Numeric address to listen on; 0.0.0.0 for all")->type_name("ADDR");
    app.add_option("--port", options.port, "HTTP port; 0 takes any")->type_name("N");
    app.add_option("--data-dir", options.dataFolder, "Where accounts are kept")->type_name("DIR");
    app.add_option("--realm-password", password, "What clients must present to log in")->type_name("DIGITS");
    app.add_option("--settings", settingsFile, "JSON object that overrides the shipped settings")->type_name("FILE");
    app.add_flag("--verbose", verbose, "Log more than warnings");
    // What the tests stage their matches with, as quillmoor-drive does for the server inside it.
    app.add_option("--seed", options.seed, "Makes the matches repeatable")->type_name("N");
    app.add_option("--map", map, "Plays only spaceship or planet")
        ->check(CLI::IsMember({"spaceship", "planet"}))
        ->type_name("NAME");
    app.add_option("--deal", deal, "The roles of the people in seat order, then of the bots: Sheriff,Duck,…")
        ->type_name("ROLES");
    app.add_flag("--idle-bots", options.idleBots, "The bots stand still and do nothing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "quillmoor-server: {}\n", error.what());
        return kUsageError;
    }

    if (verbose) engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    if (!settingsFile.empty()) options.settings.Merge(settingsFile);
    // An empty password passes this test and leaves the setting as the file or the shipped
    // settings have it.
    if (password.find_first_not_of("0123456789") != password.npos) {
        throw std::invalid_argument("--realm-password takes digits only");
    }
    // Comes after the merge, so the command line wins over the settings file.
    if (!password.empty()) options.settings.Set(protocol::kRealmPasswordSetting, password);
    // The parser has let through only the two names, so whatever is not "planet" is "spaceship".
    if (!map.empty()) options.map = map == "planet" ? E_MapType::Planet : E_MapType::Spaceship;
    options.deal = server::ParseRoles(deal);
    Serve(std::move(options));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmoor-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
