#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "programs/client/Client.h"
#include "programs/client/Driver.h"
#include "support/TempFolder.h"

/// The whole game with its own server on a virtual clock, at 1280×720 against nine bots, as the play tests run it, but
/// drawing frames as a window would.
class BenchGame {
public:
    struct Plan {
        std::string deal;
        bool idleBots = false;
        /// A frame is drawn in every so many steps; 0 draws none.
        int drawEvery = 1;
        engine::Vec2 screen{1280, 720};
    };

    explicit BenchGame(const Plan& plan);

    /// From the lobby until the roles have been revealed and the player can move.
    void EnterMatch();
    /// With the Sheriff's knife, the two ducks in the seats 1 and 2; then back to the lobby from the end screen.
    void WinAndLeave();

    /// Holds the keys that walk in that direction, none for zero.
    void Steer(engine::Vec2 direction);
    /// Moves the local player and the camera to a place on the map.
    void Visit(engine::Vec2 feet);
    /// The centres of the rooms of the map being played.
    static std::vector<engine::Vec2> Rooms();

    /// One step and, if it is due, its frame. Returns the time that both took, in ms.
    double Step();
    /// Of the last `Step`, the game's step alone.
    double LastStepMs() const { return lastStepMs_; }
    void Run(double seconds) { driver.Run(seconds); }
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 60);

    /// The step that loaded the match scene, with its first frame.
    std::optional<double> matchSceneLoadMs;
    Driver driver{[this] { Step(); }};

private:
    void WaitForPlay();

    TempFolder folder_;
    Plan plan_;
    std::optional<Client> client_;
    int steps_ = 0;
    double lastStepMs_ = 0;
};
