/*
 * Opens the speakers with a sound device that does not exist and checks what reaches standard
 * error and the log. StandardErrorOf redirects the file descriptor itself, so output from C
 * libraries is caught as well as that of streams. The device is chosen through a configuration
 * file and environment variables, which must be in place before Speakers is constructed.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/Speakers.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

std::string StandardErrorOf(const std::filesystem::path& file, const std::function<void()>& work) {
    // Text buffered earlier must still go to the old target; the flush after the work likewise
    // sends its text to the file before the descriptor is restored.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(into, STDERR_FILENO);
    close(into);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The device named here exists on no machine, so the sound libraries take the path of one without a sound card.
TEST(Speakers, AMachineWithoutSoundSaysSoInOneLineOfOurOwn) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "openal.conf") << "[alsa]\ndevice = quillmoor-no-such-device\n";
    setenv("ALSOFT_CONF", (folder.Path() / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);

    const LogCapture log;
    bool open = true;
    // The temporary is destroyed inside the lambda, so messages from closing are captured too.
    const std::string errors = StandardErrorOf(folder.Path() / "errors", [&] { open = Speakers(true).IsOpen(); });

    EXPECT_FALSE(open);
    EXPECT_THAT(errors, testing::MatchesRegex("[0-9:.]+ W There is no sound device, so the game runs silent\n"));
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("quillmoor-no-such-device")))
        << "what ALSA said is kept in the log file";
}

} // namespace
} // namespace engine
