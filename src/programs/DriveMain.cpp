#include <iostream>

#include <poll.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "platform/voice/Devices.h"
#include "programs/client/Client.h"
#include "programs/client/DriveCommands.h"
#include "programs/client/Driver.h"

namespace {

bool InputIsWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

void Drive(const ClientOptions& options) {
    std::ios::sync_with_stdio(false); // Gives std::cin a buffer of its own, which `InputIsWaiting` can see into.
    voice::Devices::Installed() = voice::Devices::OfFiles(options.microphoneFile, options.speakerFile);
    Client client(options);
    Driver driver([&] { client.Step(); });

    for (std::string line; !client.HasQuit();) {
        // A real server goes on between commands, so the game must too.
        while (client.RunsInRealTime() && !InputIsWaiting()) client.Step();
        if (!std::getline(std::cin, line)) return;
        if (!engine::Trim(line).empty()) std::cout << Execute(driver, line) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunWithOptions(argc, argv, /*driven=*/true, Drive);
}
