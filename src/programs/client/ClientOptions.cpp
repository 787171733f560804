/*
 * Turns the command line into a `ClientOptions` and hands it to the program that the caller passes
 * in. Game options go through callbacks that can test the text before storing it, while driver
 * options are bound straight to their fields and exist only in a driven game. Both write into one
 * local struct during parsing, so the program starts only once the whole line has been accepted.
 * Bad options and exceptions from the program reach the same handler, and the exit code tells them
 * apart.
 */
#include "programs/client/ClientOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "engine/io/Device.h"
#include "protocol/Version.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// "1280x720" gives (1280, 720). "1280" splits into one part and "200x720" has a side below the
// smallest, so both are refused.
engine::Vec2 ParseSize(const std::string& text) {
    const auto sides = engine::Split(text, "x");
    const auto side = [&](int index) {
        const auto length = sides.size() == 2 ? engine::TryParse<int>(sides[index]) : std::nullopt;
        // An empty optional compares less than any number, so a side that did not parse fails the
        // first test and is never dereferenced.
        if (length >= kSmallestSide && length <= kLargestSide) return *length;
        throw CLI::ValidationError("--size", fmt::format("wants WxH, each from {} to {}", kSmallestSide, kLargestSide));
    };
    return engine::Vec2(side(0), side(1));
}

std::string ParseAddress(const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw CLI::ValidationError("--server", "wants an http:// address");
    return text.ends_with('/') ? text : text + '/';
}

void AddGameOptions(CLI::App& app, ClientOptions& options) {
    // The callbacks run inside `app.parse` and hold `options` by reference, so the struct must
    // outlive the parsing.
    const auto option = [&](const char* name, const char* type, const char* help,
                            std::function<void(const std::string&)> take) {
        return app.add_option_function<std::string>(name, std::move(take), help)->option_text(type);
    };
    option("--server", "URL", "A quillmoor-server's address; without it the game runs its own",
           [&](auto& url) { options.server = ParseAddress(url); });
    option("--data-dir", "DIR", "Where progress is kept (default: under XDG_DATA_HOME)",
           [&](auto& path) { options.dataFolder = path; });
    option("--device-id", "TEXT", "Names the account on the server", [&](const std::string& id) {
        if (!engine::Device::IsValidId(id)) {
            throw CLI::ValidationError("--device-id",
                                       fmt::format("wants up to {} printable characters", engine::Device::kMaxIdBytes));
        }
        options.deviceId = id;
    });
    option("--size", "WxH", "The window's size (default: 1280x720)",
           [&](auto& size) { options.screenSize = ParseSize(size); });
    option("--language", "NAME", "zh-Hans, zh-Hant, en or ja", [&](auto& name) {
        options.settings["language"] = name;
    })->check(CLI::IsMember({"zh-Hans", "zh-Hant", "en", "ja"}));
    // The digits stay text, so leading zeros survive: "0042" is stored as "0042".
    option("--realm-password", "DIGITS", "The server's password", [&](auto& digits) {
        options.settings[protocol::kRealmPasswordSetting] = digits;
    })->check(CLI::NonNegativeNumber);
    option("--settings", "FILE", "A JSON object of settings", [&](auto& path) { options.settingsFile = path; });
}

void AddDriverOptions(CLI::App& app, ClientOptions& options) {
    // The field is optional, so a seed of 0 remains distinct from no seed at all.
    app.add_option("--seed", options.seed, "Makes the run repeatable")->option_text("N");
    app.add_option("--map", options.map, "spaceship or planet")
        ->check(CLI::IsMember({"spaceship", "planet"}))
        ->option_text("NAME");
    app.add_option("--deal", options.deal,
                   "The player's occupation, or Duck, Disguiser or Searcher; a list goes on to the bots")
        ->option_text("OCCUPATION");
    app.add_flag("--idle-bots", options.idleBots, "The bots stand still and do nothing");
    app.add_option("--scene", options.firstScene, "Starts in this scene instead of the splash")->option_text("NAME");
    app.add_option("--microphone", options.microphoneFile, "Spoken over and over: bare 16-bit mono samples at 16 kHz")
        ->option_text("FILE");
    app.add_option("--speaker", options.speakerFile, "Gets the voices that are heard, in the same format")
        ->option_text("FILE");
    app.footer(
        "Reads one command a line and answers each with a line of JSON. Points are screen pixels, y up.\n"
        "  run SECONDS | wait NAME [SECONDS] | click NAME | press X Y | move X Y | release\n"
        "  key NAME down|up | type TEXT | tree [NAME] | shot FILE | stats");
}

} // namespace

int RunWithOptions(int argc, char** argv, bool driven, const std::function<void(const ClientOptions&)>& program) {
    // Defaults are set before parsing, which lets `--data-dir` replace the folder.
    ClientOptions options{.dataFolder = engine::Device::DefaultDataFolder(), .driven = driven};

    const char* name = driven ? "quillmoor-drive" : "quillmoor";
    CLI::App app(driven ? "Quillmoor without a window, played by commands." : "Geese do tasks. Ducks do not.", name);
    AddGameOptions(app, options);
    if (driven) AddDriverOptions(app, options);

    try {
        app.parse(argc, argv);
        program(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help is thrown as a kind of `ParseError`. It must be caught before the
        // general handler, which would print it as an error and return 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        // `--size 10x10` ends with 2, while an exception thrown by `program` ends with
        // `EXIT_FAILURE`.
        return dynamic_cast<const CLI::ParseError*>(&error) ? kBadUsage : EXIT_FAILURE;
    }
}
