/*
 * Runs the built programs as child processes and judges them by their output and exit status. The
 * driver program takes a command per line and answers with a line of JSON, so its tests are a
 * strict exchange of question and answer. The RealWindow tests bring up an X server, Xvfb, and
 * send it real mouse and key events through xdotool. Both of those programs must be installed.
 */
#include <csignal>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Window.h"
#include "engine/widgets/InputField.h"
#include "support/PlayTest.h"
#include "support/RemotePlayer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

TEST(Programs, RefuseBadInputWithOneLine) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    // Takes what follows the last colon, up to the next slash: an address that ends in
    // ":4000/play" gives "4000". The running server holds this port, so a second one cannot have
    // it.
    const std::string usedPort = Split(Split(server.Url(), ":").back(), "/").front();
    // Child processes inherit the environment, so without these variables the game finds no
    // display. They stay unset for the rest of this process; RealWindow sets DISPLAY anew.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"quillmoor"}, "display"},
        {{"quillmoor", "--size", "12"}, "--size"},
        {{"quillmoor", "--language", "fr"}, "--language"},
        {{"quillmoor-drive", "--settings", "/no/such/file"}, "/no/such/file"},
        {{"quillmoor-drive", "--deal", "Pirate"}, "Pirate"},
        {{"quillmoor-server", "--port", usedPort}, usedPort.c_str()},
    };
    // Taken by value, because the command is changed below: its name becomes the path of the built
    // program and the data folder is added.
    for (auto [command, complaint] : cases) {
        command.front() = ChildProcess::Built(command.front());
        // Not the folder that the running server uses, so that the last case is refused for its
        // port alone.
        command.insert(command.end(), {"--data-dir", folder.Path() / "other"});
        ChildProcess program(command, ChildProcess::Hear::OutputAndErrors);
        const std::string output = program.ReadAll();
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_GT(program.Wait(), 0) << output;
    }
}

// Two games on one data folder would each save their own progress over the other's: the second is refused, and the
// first plays on.
TEST(Programs, ASecondGameOnTheSameDataFolderIsRefused) {
    const TempFolder folder;
    ChildProcess first({ChildProcess::Built("quillmoor-drive"), "--scene", "Kit", "--data-dir", folder.Path()});
    // The answer shows that the first game is up and has the folder before the second one starts.
    // Without it, either could come first.
    first.WriteLine("stats");
    EXPECT_THAT(first.ReadLine(), HasSubstr(R"("ok":true)"));

    ChildProcess second({ChildProcess::Built("quillmoor-drive"), "--scene", "Kit", "--data-dir", folder.Path()},
                        ChildProcess::Hear::OutputAndErrors);
    const std::string output = second.ReadAll();
    EXPECT_THAT(output, HasSubstr("data folder"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_GT(second.Wait(), 0);

    first.WriteLine("stats");
    EXPECT_THAT(first.ReadLine(), HasSubstr(R"("ok":true)"));
    first.ReadAll();
    EXPECT_EQ(first.Wait(), 0);
}

TEST(Programs, TheDriverAnswersEveryLine) {
    const TempFolder folder;
    const std::string shot = folder.Path() / "kit.png";
    ChildProcess drive({ChildProcess::Built("quillmoor-drive"), "--scene", "Kit", "--data-dir", folder.Path()});
    // Parsing throws when the answer is not JSON, so a malformed line fails the test too.
    const auto ask = [&](const std::string& command) {
        drive.WriteLine(command);
        return nlohmann::json::parse(drive.ReadLine());
    };

    // All of these go to one process, so a refused command must not end it. "type x" is refused
    // while no field has been clicked; after the click below, typing works.
    for (const char* bad :
         {"dance", "run soon", "press 1", "key F13 down", "click Locked", "wait Nothing 0.1", "type x"}) {
        EXPECT_EQ(ask(bad)["ok"], false) << bad;
    }
    for (const std::string& good :
         {std::string("click Controls/Name"), std::string("type two words"), "shot " + shot}) {
        EXPECT_EQ(ask(good)["ok"], true) << good;
    }
    EXPECT_THAT(ask("tree Name").dump(), HasSubstr("two words"));
    EXPECT_EQ(ask("stats")["scene"], "Kit");
    EXPECT_THAT(ReadFile(shot).value_or(""), testing::StartsWith("\x89PNG"));
    drive.ReadAll();
    EXPECT_EQ(drive.Wait(), 0);
}

/// With an X server of its own.
class RealWindow : public PlayTest {
protected:
    // With -displayfd 1, Xvfb writes the number of its display to its output once it is ready.
    // Reading that line therefore also waits for the server.
    RealWindow() { setenv("DISPLAY", (":" + display.ReadLine()).c_str(), 1); }
    ~RealWindow() override {
        // The client and the window use the display, so both go before the X server is stopped.
        client.reset();
        if (Window::IsOpen()) Window::Close();
        display.Signal(SIGTERM);
        display.Wait();
    }

    /// A window opens only in a process that has drawn nothing yet. In one that has, the test runs again in a
    /// process of its own, and this answers true.
    static bool RanAlone() {
        if (!Window::HasContext()) return false;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // Starts this same program again with a filter for the current test only. Nothing has been
        // drawn in the new process, so RanAlone answers false there and the test runs its body.
        // Its output is shown if it fails.
        ChildProcess alone(
            {"/proc/self/exe", "--gtest_filter=" + std::string(test.test_suite_name()) + "." + test.name()});
        const std::string output = alone.ReadAll();
        EXPECT_EQ(alone.Wait(), 0) << output;
        return true;
    }

    static std::string Xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), "xdotool");
        return std::string(Trim(ChildProcess(command).ReadAll()));
    }
    // With --sync the search waits until a visible window has this exact name, so callers need no
    // wait of their own.
    static std::string GameWindow() { return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quillmoor$"}); }

    static void ClickWithTheMouse(std::string_view name) {
        const glm::ivec2 point = Driver::PointOf(*Driver::FindShown(name));
        // The driver counts y from the bottom and the mouse from the top: in a window 600 high, y
        // 450 becomes 150.
        const int fromTop = static_cast<int>(Application::ScreenSize().y) - point.y;
        Xdotool(
            {"mousemove", "--window", GameWindow(), std::to_string(point.x), std::to_string(fromTop), "click", "1"});
    }

    // Each xdotool call is a client that comes and goes. -noreset keeps the server from starting
    // afresh when the last one leaves.
    ChildProcess display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(RealWindow, TakesRealClicksAndKeysAlsoAfterAResize) {
    if (RanAlone()) return;
    options.driven = false;
    options.firstScene = "Kit";
    Launch();
    Xdotool({"windowsize", GameWindow(), "900", "600", "windowfocus", GameWindow()});
    // The resize arrives some time after xdotool returns, and the clicks below are worked out from
    // ScreenSize.
    ASSERT_TRUE(driver.RunUntil([] { return Application::ScreenSize() == Vec2(900, 600); }));
    driver.Run(0.5);

    const auto field = Driver::FindShown("Controls/Name")->Get<InputField>();
    ClickWithTheMouse("Controls/Name");
    ASSERT_TRUE(driver.RunUntil([&] { return field->HasFocus(); }));
    client->Step();
    Xdotool({"type", "honk"});
    EXPECT_TRUE(driver.RunUntil([&] { return field->Text() == "honk"; })) << field->Text();

    ClickWithTheMouse("Notice");
    driver.Wait("UIToast");
}

TEST_F(RealWindow, TheGameStartsAndQuitsCleanly) {
    ChildProcess game({ChildProcess::Built("quillmoor"), "--data-dir", folder.Path()});
    // Also holds the signal back until the window is visible, so it is a running game that is told
    // to quit.
    EXPECT_NE(GameWindow(), "");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
}

} // namespace
