/*
 * Measures the game part by part in child processes of this same program and prints a table of
 * figures against goals. Without --part, main reads the peers' files and hands them to Measure,
 * which starts one child after another through RunPart or TimeToLines. With --part, PlayPart
 * measures in this process and main prints the result as one line of JSON on the standard output,
 * where RunPart takes the last line. The children get their drawing settings through the
 * environment, so the order of setenv calls and children in Measure decides what is measured.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "Parts.h"
#include "support/ChildProcess.h"

namespace {

// These serve both as the counts Measure asks for and as the defaults when a part is run by hand
// without a number.
constexpr int kMatches = 20;
constexpr int kRooms = 100;
constexpr int kStarts = 3;
constexpr int kBotMatches = 200;

/// Every part draws with Mesa's software rasteriser, off screen.
void UseSoftwareDrawing() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    // Measure sets this variable for one part and calls this function again to take it away; a
    // value from the caller's shell goes too.
    unsetenv("GALLIUM_NOOP");
}

std::string Self() {
    return ChildProcess::Built("quillmoor-bench");
}

/// Runs a part in a process of its own, and reads the figures it prints last.
Figures RunPart(const std::string& part, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> command{Self(), "--part", part};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess child(command);
    std::string last, line;
    // The output is read to its end before the wait, since a child blocked on a full pipe would
    // never exit.
    std::istringstream output(child.ReadAll());
    while (std::getline(output, line)) last = line;
    if (const int status = child.Wait(); status != 0)
        throw std::runtime_error(fmt::format("the part {} ended with {}: {}", part, status, last));
    // Empty output or a last line that is not JSON makes the parser throw, and main turns that
    // into exit code 1.
    return Figures::parse(last);
}

/// From the fork to each line that the part prints, in ms.
std::map<std::string, double> TimeToLines(const std::string& part) {
    const double start = NowMs();
    ChildProcess child({Self(), "--part", part});
    std::map<std::string, double> times;
    for (const std::string milestone : {"lobby", "login"}) {
        if (child.ReadLine() != milestone) throw std::runtime_error("the start did not reach " + milestone);
        // Each time counts from the same start, so login includes the time to the lobby: 800 and
        // 1,100 ms mean 300 ms between them.
        times[milestone] = NowMs() - start;
    }
    // Drains what follows, the JSON line included, so that the child can finish writing and exit.
    child.ReadAll();
    child.Wait();
    return times;
}

std::string ReadMachine() {
    std::string model = "unknown";
    std::ifstream cpus("/proc/cpuinfo");
    for (std::string line; std::getline(cpus, line);) {
        if (line.starts_with("model name")) {
            // Skips the colon and the blank after it. The first processor speaks for all, and
            // without such a line the model stays unknown.
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    // Pages times page size over 2^30: 4,194,304 pages of 4,096 bytes give 16.0 GiB.
    const double memory = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1 << 30);
    return fmt::format("{} cores ({}), {:.1f} GiB", std::thread::hardware_concurrency(), model, memory);
}

/// The load average over the last minute, and the cores: others' work on the machine moves the figures.
std::string ReadLoad() {
    std::ifstream loads("/proc/loadavg");
    double minute = 0;
    loads >> minute;
    return fmt::format("{:.1f} over the last minute, on {} cores", minute, std::thread::hardware_concurrency());
}

// One line of the table, already formatted. An empty goal makes it a heading or a plain figure.
struct Row {
    std::string what, figure, goal;
    /// Nothing for a goal that could not be judged.
    std::optional<bool> met;
};

void Print(const std::vector<Row>& rows) {
    std::cout << fmt::format("\n{:<62} {:<30} {:<16} {}\n", "what", "figure", "goal", "");
    for (const Row& row : rows) {
        // No verdict is shown when the goal is empty, even with met set, or when met is empty.
        const char* verdict = row.goal.empty() || !row.met ? "" : *row.met ? "met" : "MISSED";
        std::cout << fmt::format("{:<62} {:<30} {:<16} {}\n", row.what, row.figure, row.goal, verdict);
    }
}

/// What a match is like for one person among the bots, who walks its tasks as a goose and hunts the nearest lone goose
/// as a duck; who as a hider stands still in a disguise, and as a seeker catches what it comes upon.
void PrintBots(const Figures& bots) {
    std::vector<Row> rows;
    // Both shares must lie within the band, ends included: 0.50 and 0.64 are met, 0.50 and 0.70
    // are missed. The first entry in wins belongs to the first name given.
    const auto wins = [&](const Figures& map, const char* first, const char* second) {
        const double a = map["wins"][0], b = map["wins"][1];
        const bool fair = std::min(a, b) >= 0.35 && std::max(a, b) <= 0.65;
        return Row{fmt::format("  the person's side wins, as {} (as {})", first, second),
                   fmt::format("{:.1f} % ({:.1f} %)", 100 * a, 100 * b), "35 to 65 %", fair};
    };
    for (const char* mapName : {"spaceship", "planet"}) {
        const Figures& map = bots["classic"][mapName];
        const double first = map["firstMeeting"], lay = map["bodyLay"], earliest = map["taskWinEarliest"];
        rows.push_back({fmt::format("Classic, {}: first meeting, median (as goose; as duck)", mapName),
                        fmt::format("{:.1f} s ({:.0f} s; {:.0f} s)", first, map["firstMeetingAsGoose"].get<double>(),
                                    map["firstMeetingAsDuck"].get<double>()),
                        "60 s or later", first >= 60});
        rows.push_back({"  a body found after it fell, median", fmt::format("{:.1f} s", lay), "over 10 s", lay > 10});
        // Judged by the single earliest win, not by the median, so one match below 180 s misses
        // the goal.
        rows.push_back({"  a crew task win, earliest (median; matches)",
                        fmt::format("{:.0f} s ({:.0f} s; {})", earliest, map["taskWinMedian"].get<double>(),
                                    map["taskWins"].get<int>()),
                        "180 s or later", earliest >= 180});
        rows.push_back({"  meetings in a match (by the button)",
                        fmt::format("{:.2f} ({:.2f})", map["meetings"].get<double>(), map["bells"].get<double>()), "",
                        true});
        rows.push_back(wins(map, "goose", "duck"));
    }
    for (const char* mapName : {"spaceship", "planet"}) {
        rows.push_back({fmt::format("Rariredo, {}:", mapName), "", "", true});
        rows.push_back(wins(bots["rariredo"][mapName], "hider", "seeker"));
    }
    std::cout << fmt::format("\n{} matches on each side against the bots, in each mode and map:",
                             bots["matches"].get<int>());
    Print(rows);
}

// The first size is the default for the match part and the one the main table uses. Peer figures
// are looked up by the same text, so a SIZE has to be spelled as it is here.
constexpr const char* kSizes[] = {"1280x720", "1920x1080"};

/// The figures of a peer game's frame at each size, as `--peer SIZE=FILE` gave them: frameMedianMs, frameP99Ms and
/// peakMb in one line of JSON.
using PeerFigures = std::map<std::string, Figures>;

/// The frame's goals at one size: median and 99th percentile below the peer's, peak under half of its.
std::vector<Row> FrameRows(const std::string& size, const Figures& match, const PeerFigures& peers) {
    const auto peer = peers.find(size);
    const auto goal = [&](std::string_view key, double share, std::string_view unit) -> std::pair<std::string, double> {
        // Without a peer at this size the 0 is never compared: the row leaves met empty and shows
        // no verdict.
        if (peer == peers.end()) return {"(no peer given)", 0};
        // A share of 0.5 turns a peer's 800 MB into a goal of 400 MB, and 390 MB then meets it.
        // The comparison below is strict and uses the unrounded values, while the text shows no
        // decimals for MB and two for ms.
        const double figure = peer->second[std::string(key)].get<double>() * share;
        return {fmt::format("< {:.{}f} {}", figure, unit == "MB" ? 0 : 2, unit), figure};
    };
    const auto row = [&](std::string what, std::string_view key, double share, std::string_view unit) {
        const double ours = match[std::string(key)];
        const auto [text, figure] = goal(key, share, unit);
        return Row{fmt::format("{} at {}", what, size), fmt::format("{:.{}f} {}", ours, unit == "MB" ? 0 : 2, unit),
                   text, peer == peers.end() ? std::nullopt : std::optional(ours < figure)};
    };
    return {row("a whole frame, median", "frameMedianMs", 1, "ms"),
            row("a whole frame, 99th percentile", "frameP99Ms", 1, "ms"),
            row("peak memory of the client", "peakMb", 0.5, "MB")};
}

void PrintParts(const Figures& parts) {
    std::cout
        << "\nwhere a frame's time goes at 1280x720, each part finished before the next (median, 99th percentile):\n";
    // Each name must be a key in the part's JSON; reading a missing key from a const object is not
    // allowed.
    for (const std::string part : {"step", "light", "world", "overlay"}) {
        std::cout << fmt::format("  {:<8} {:.2f} ms  {:.2f} ms\n", part, parts[part]["medianMs"].get<double>(),
                                 parts[part]["p99Ms"].get<double>());
    }
}

void PrintWorst(const std::string& size, const Figures& worst) {
    std::cout << fmt::format("the three slowest frames at {}:\n", size);
    for (const Figures& frame : worst) {
        std::cout << fmt::format(
            "  frame {:>3}: {:.2f} ms, step {:.2f} ms, {} players in view, {} draw calls in {} flushes, {:.2f} million "
            "pixels ({:.2f} reading the light), {} pages uploaded, {} mipmaps built, {} shaders compiled\n",
            frame["frame"].get<int>(), frame["ms"].get<double>(), frame["stepMs"].get<double>(),
            frame["playersInView"].get<int>(), frame["drawCalls"].get<int>(), frame["flushes"].get<int>(),
            frame["pixels"].get<double>() / 1e6, frame["pixelsReadingTheLight"].get<double>() / 1e6,
            frame["pagesUploaded"].get<int>(), frame["mipmapsBuilt"].get<int>(), frame["programsCompiled"].get<int>());
    }
}

// Runs the parts one after another, so that they do not compete for the processor, and judges the
// figures at the end. A part that fails throws and ends the whole run before the table is printed.
int Measure(const PeerFigures& peers) {
    UseSoftwareDrawing();
    std::cout << "machine: " << ReadMachine() << std::endl;
    std::cout << "load: " << ReadLoad() << std::endl;
    std::cout << "measuring a match of ten ..." << std::endl;
    std::map<std::string, Figures> sizes;
    for (const std::string size : kSizes) sizes[size] = RunPart("match", {size});
    const Figures& match = sizes.at(kSizes[0]);
    std::cout << "drawn by: " << match["renderer"].get<std::string>() << std::endl;
    std::cout << "timing the parts of a frame ..." << std::endl;
    // A run of its own, since finishing each part of a frame before the next changes the frame's
    // timing; the figures in match stay free of that.
    const Figures parts = RunPart("match", {kSizes[0], "parts"});
    std::cout << "measuring the game's own work, with drawing discarded ..." << std::endl;
    // From here until UseSoftwareDrawing is called again, children have their drawing discarded,
    // which leaves the game's own work as the frame time.
    setenv("GALLIUM_NOOP", "1", 1);
    const Figures work = RunPart("match");
    // Must come before the starts, which have to draw for real.
    UseSoftwareDrawing();
    std::cout << "measuring starts ..." << std::endl;
    std::vector<double> lobby, login;
    // With three starts, the median is the middle one, so one slow start does not count.
    for (int i = 0; i < kStarts; ++i) {
        const auto times = TimeToLines("start");
        lobby.push_back(times.at("lobby"));
        login.push_back(times.at("login"));
    }
    const Figures window = RunPart("window");
    std::cout << "playing " << kMatches << " matches ..." << std::endl;
    const Figures matches = RunPart("matches", {std::to_string(kMatches)});
    std::cout << "filling a server with " << kRooms << " rooms ..." << std::endl;
    const Figures relay = RunPart("relay", {std::to_string(kRooms)});
    std::cout << "playing " << kBotMatches << " matches on each side, in each mode and map, against the bots ..."
              << std::endl;
    const Figures bots = RunPart("bots", {std::to_string(kBotMatches)});

    // Frame times are judged in units of the time one full-screen layer takes here, which lets the
    // goal follow the machine's drawing speed. With a layer of 2 ms, a frame of 7 ms is 3.5 layers
    // and meets the goal of 4.
    const double layer = match["layerMs"];
    const auto inLayers = [&](double ms) { return fmt::format("{:.1f} layers ({:.1f} ms)", ms / layer, ms); };
    const double frameMedian = match["frameMedianMs"], frameP99 = match["frameP99Ms"];
    const double workMedian = work["frameMedianMs"], workP99 = work["frameP99Ms"];
    const double drawCalls = match["drawCallsMax"];
    const double toLobby = SpreadOf(lobby).median, toLogin = SpreadOf(login).median;
    const double load = match["matchSceneLoadMs"];
    // The match draws every frame, as a window does. The twenty draw one in ten, so their pictures linger longer.
    const double peak = match["peakMb"];
    const double early = matches["early"]["residentMb"], late = matches["late"]["residentMb"];
    const double earlyHeap = matches["early"]["heapMb"], lateHeap = matches["late"]["heapMb"];
    // Growth relative to the early reading: 200 MB to 208 MB is +4 %. Only the resident growth is
    // judged, by its absolute value, so a fall of more than 5 % misses as well.
    const double growth = (late - early) / early * 100, heapGrowth = (lateHeap - earlyHeap) / earlyHeap * 100;
    const double relayP99 = relay["relayP99Ms"];

    std::vector<Row> rows{
        {"a layer: one blended, textured full-screen quad", fmt::format("{:.2f} ms", layer), "", std::nullopt},
        {"a whole frame, median", inLayers(frameMedian), "4 layers", frameMedian <= 4 * layer},
        {"a whole frame, 99th percentile", inLayers(frameP99), "8 layers", frameP99 <= 8 * layer},
        {"the game's own work in a frame, median (99th percentile)",
         fmt::format("{:.2f} ms ({:.2f} ms)", workMedian, workP99), "1 ms", workMedian <= 1},
        {"draw calls in a match, most in a frame (median)",
         fmt::format("{:.0f} ({:.0f})", drawCalls, match["drawCallsMedian"].get<double>()), "60", drawCalls <= 60},
        {"start of the process to the lobby drawn (logged in)",
         fmt::format("{:.2f} s ({:.2f} s)", toLobby / 1000, toLogin / 1000), "1 s", toLobby <= 1000},
        {"loading the match scene, with its first frame", fmt::format("{:.2f} s", load / 1000), "0.3 s", load <= 300},
        {"peak memory of the client (an empty window)",
         fmt::format("{:.0f} MB ({:.0f} MB)", peak, window["peakMb"].get<double>()), "300 MB", peak <= 300},
        {fmt::format("memory after {} matches against after 2 (heap)", kMatches),
         fmt::format("{:+.1f} % ({:+.1f} %)", growth, heapGrowth), "within 5 %", std::abs(growth) <= 5},
        {fmt::format("{} full rooms on loopback: relay delay, 99th percentile", kRooms),
         fmt::format("{:.2f} ms (median {:.2f})", relayP99, relay["relayMedianMs"].get<double>()), "10 ms",
         relayP99 <= 10},
    };
    for (const std::string size : kSizes)
        std::ranges::move(FrameRows(size, sizes.at(size), peers), std::back_inserter(rows));
    Print(rows);
    PrintParts(parts["parts"]);
    for (const std::string size : kSizes) PrintWorst(size, sizes.at(size)["worst"]);
    PrintBots(bots);
    // Read a second time, so that other work that began during the run shows up.
    std::cout << "load: " << ReadLoad() << std::endl;
    std::cout << fmt::format(
        "\nmemory after 2 matches: {:.0f} MB resident, {:.0f} MB heap; after {}: {:.0f} MB, {:.0f} MB\n", early,
        earlyHeap, kMatches, late, lateHeap);
    std::cout << fmt::format("peak memory over the {} matches, drawing one frame in ten: {:.0f} MB\n", kMatches,
                             matches["peakMb"].get<double>());
    std::cout << fmt::format("relayed positions: {}, among {} players\n", relay["relayed"].get<double>(),
                             relay["players"].get<double>());
    // Missed goals do not change the exit code; it says only that the measuring went through.
    return 0;
}

// Maps a part's name to its measurement. The parts floods and siege are run only by name, since
// Measure does not start them.
Figures PlayPart(std::string_view part, const std::vector<std::string>& arguments) {
    const auto count = [&](int fallback) { return arguments.empty() ? fallback : std::stoi(arguments.front()); };
    if (part == "match") {
        const std::string size = arguments.empty() ? kSizes[0] : arguments[0];
        // For 1280x720 the x is at index 4, which gives 1280 and 720.
        const size_t cross = size.find('x');
        if (cross == std::string::npos) throw std::invalid_argument("a size is WIDTHxHEIGHT, not " + size);
        const engine::Vec2 screen(std::stof(size.substr(0, cross)), std::stof(size.substr(cross + 1)));
        return MeasureMatch(screen, arguments.size() > 1 && arguments[1] == "parts");
    }
    if (part == "matches") return MeasureMatches(count(kMatches));
    if (part == "start") return ReachLobby();
    if (part == "window") return MeasureEmptyWindow();
    if (part == "relay") return MeasureRelay(count(kRooms));
    if (part == "bots") return MeasureBots(count(kBotMatches));
    if (part == "floods") return MeasureFloods();
    if (part == "siege")
        return MeasureSiege(arguments.empty() ? "all" : arguments[0],
                            arguments.size() > 1 ? std::stod(arguments[1]) : 0,
                            arguments.size() > 2 ? arguments[2] : "siege-shots");
    throw std::invalid_argument("no such part: " + std::string(part));
}

} // namespace

/// Measures speed and memory, each part in a process of its own, and prints them against their goals.
/// `--part NAME [COUNT]` runs one part and prints its figures as JSON.
int main(int argc, char** argv) {
    try {
        // With --part but no name, this test fails and the loop below prints the usage.
        if (argc >= 3 && std::string_view(argv[1]) == "--part") {
            const Figures figures = PlayPart(argv[2], std::vector<std::string>(argv + 3, argv + argc));
            // A dump without an indent keeps the JSON on one line, which RunPart relies on.
            std::cout << figures.dump() << std::endl;
            return 0;
        }
        PeerFigures peers;
        for (int i = 1; i < argc; ++i) {
            const std::string_view word = argv[i];
            // The index is checked before argv[i + 1] is read, as || stops at the first true term.
            if (word != "--peer" || i + 1 == argc ||
                std::string_view(argv[i + 1]).find('=') == std::string_view::npos) {
                std::cerr << "usage: quillmoor-bench [--peer WIDTHxHEIGHT=FILE]... [--part match [WIDTHxHEIGHT "
                             "[parts]]|floods|siege [slots|downloads|passwords|pushes|client [SECONDS [SHOTS]]]|"
                             "matches|start|window|relay|bots [COUNT]]\n";
                return 2;
            }
            const std::string peer = argv[++i];
            // Splits at the first =, so the path may contain more of them. A second file for one
            // size replaces the first.
            const size_t at = peer.find('=');
            std::ifstream file(peer.substr(at + 1));
            std::string line;
            if (!std::getline(file, line)) throw std::runtime_error("cannot read " + peer.substr(at + 1));
            peers[peer.substr(0, at)] = Figures::parse(line);
        }
        return Measure(peers);
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-bench: " << error.what() << '\n';
        return 1;
    }
}
