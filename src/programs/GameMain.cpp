#include "programs/client/Client.h"

int main(int argc, char** argv) {
    std::optional<Client> client;
    const int status =
        RunWithOptions(argc, argv, /*driven=*/false, [&](const ClientOptions& options) { client.emplace(options); });

    // Nothing catches here: what escapes a frame is a crash, and its report needs the stack as it stood.
    while (client && !client->HasQuit()) client->Step();
    return status;
}
