/*
 * Drives a client from a temporary data folder to the lobby and then to initialized player data,
 * printing each milestone, or else measures peak memory with nothing but a cleared window.
 */
#include <iostream>

#include <GLES3/gl3.h>

#include "Parts.h"
#include "app/player/PlayerDataManager.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "programs/client/Client.h"
#include "support/TempFolder.h"

using namespace engine;

Figures ReachLobby() {
    // Declared before the client, so that it outlives it.
    const TempFolder folder;
    Client client(ClientOptions{.dataFolder = folder.Path(), .deviceId = "bench", .settings = {{"language", "en"}}});
    // The flush in endl hands each milestone to a reader of the output as it happens, rather than
    // when a buffer fills.
    const auto tell = [](std::string_view milestone) { std::cout << milestone << std::endl; };
    while (Scenes::CurrentName() != "GameLogin") client.Step();
    client.Step(); // Draws the lobby,
    client.Step(); // and shows it.
    tell("lobby");
    while (!PlayerDataManager::ins || !PlayerDataManager::ins->mInit) client.Step();
    client.Step();
    tell("login");
    return {};
}

Figures MeasureEmptyWindow() {
    constexpr int kFrames = 30;
    Window::Open("Quillmoor", {1280, 720});
    for (int frame = 0; frame < kFrames; ++frame) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Window::Present();
    }
    const Figures figures{{"peakMb", Memory::Now().peak}};
    Window::Close();
    return figures;
}
