#include "programs/client/Client.h"

int main(int argc, char** argv) {
    return RunWithOptions(argc, argv, /*driven=*/false, [](const ClientOptions& options) {
        Client client(options);
        while (!client.HasQuit()) client.Step();
    });
}
