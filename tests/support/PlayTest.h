#pragma once

#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiRect.h"
#include "programs/client/Client.h"
#include "programs/client/Driver.h"
#include "support/TempFolder.h"

/// The whole game with its own server, on a virtual clock, in a fresh data folder. Set `options`, then `Launch`.
/// The test fails when an error is caught at the boundary or an asset is missing.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override {
        client.reset();
        EXPECT_EQ(ErrorsCaught(), expectedErrors) << "errors caught at the boundary";
        EXPECT_EQ(engine::Resources::MissingCount() - missingBefore_, 0) << "missing assets";
    }

    void Launch() { client.emplace(options); }

    /// By the error boundary since this test began.
    int ErrorsCaught() const { return engine::ErrorBoundary::Count() - errorsBefore_; }

    /// Launches and waits for the lobby scene.
    void EnterLobby() {
        Launch();
        WaitForScene("GameLogin");
    }

    void WaitForScene(std::string_view name, double seconds = 30) {
        if (driver.RunUntil([&] { return engine::Scenes::CurrentName() == name; }, seconds)) return;
        throw std::runtime_error(std::string(name) + " did not load");
    }

    /// Clicks, and lets what it opens pop in.
    void Press(std::string_view name) {
        driver.Click(name);
        driver.Run(0.4);
    }

    static bool CanPress(std::string_view name) {
        return Driver::FindShown(name)->Get<engine::Button>()->IsInteractable();
    }
    static bool IsShown(std::string_view name) { return static_cast<bool>(Driver::FindShown(name)); }
    /// On the screen, in pixels.
    static engine::Rect BoundsOf(std::string_view name) {
        return Driver::FindShown(name)->Get<engine::UiRect>()->ScreenBounds();
    }
    static bool Encloses(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.Intersection(inner) == inner;
    }

    /// For looking at what a test sees: writes `name`.png into the folder that QUILLMOOR_SHOTS names, if it is set.
    static void Snapshot(const std::string& name) {
        if (const char* shots = std::getenv("QUILLMOOR_SHOTS")) Driver::Shot(std::string(shots) + "/" + name + ".png");
    }

    static std::string Language() {
        const char* asked = std::getenv("QUILLMOOR_SHOT_LANGUAGE");
        return asked ? asked : "en";
    }

    TempFolder folder;
    ClientOptions options{.dataFolder = folder.Path(),
                          .deviceId = "test-device",
                          .settings = {{"language", Language()}},
                          .driven = true,
                          .startTime = engine::ManualClock::kDefaultStart,
                          .seed = 1};
    std::optional<Client> client;
    Driver driver{[this] { client->Step(); }};
    int expectedErrors = 0;

private:
    // Earlier tests in the same process count too.
    int errorsBefore_ = engine::ErrorBoundary::Count();
    int missingBefore_ = engine::Resources::MissingCount();
};
