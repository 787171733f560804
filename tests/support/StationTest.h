/*
 * Helps tests use a station's panel, sabotage through a bot and check how the match ended.
 * Positions and cool-downs are read from the server's state, while panels and the end screen are
 * looked at in the client.
 */
#pragma once

#include "app/global/XGlobal.h"
#include "server/match/MatchState.h"
#include "support/MatchTest.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionCell.h"

/// A match in which the local player works at the stations of tasks and repairs.
class StationTest : public MatchTest {
protected:
    // Counted from 0, entry 1 is Duck in both lists below.
    static constexpr int kDuckSeat = 1;
    static constexpr char kGoose[] = "NoOccupation,Duck,Duck";
    static constexpr char kDuck[] = "Duck,Duck";

    // Several stations can share a type, so the step picks one. A step that the arena lacks throws
    // rather than giving a wrong place.
    Vec2 StationOf(MissionType type, int step = 0) const {
        const auto stations = ServerState().arena.StationsOf(type);
        const auto found = std::ranges::find(stations, step, &server::Arena::Station::step);
        if (found == stations.end()) throw std::runtime_error("No such station");
        return found->position;
    }

    static bool IsOpen(MissionType type) { return Game().GetMissionCell(type)->mission->Object().IsActive(); }

    void Use() {
        driver.Run(0.2);
        driver.Click("BtnUse");
        driver.Run(0.4);
    }

    void Close() {
        driver.Click("Machine/BtnClose");
        WaitUntil("the machine to go", [] { return !IsShown("Machine"); }, 1);
    }

    void BotSabotages(MissionType type) {
        // The server's own clock decides when the sabotage may be sent, for at most 40 seconds.
        WaitUntil("the cool-down", [&] { return ServerState().now >= ServerState().sabotageReadyAt; }, 40);
        BotSends(kDuckSeat, Packet(BrocastType::SyncSabotage).Write(type));
    }

    void ExpectEnd(GameResult result, GameEndReason reason, double seconds) {
        // The result is read after the end screen appears, within `seconds`.
        driver.Wait("EndUI", seconds);
        EXPECT_EQ(XGlobal::Instance->gameResult, static_cast<int>(result));
        EXPECT_EQ(XGlobal::Instance->gameReason, static_cast<int>(reason));
    }

    /// From the end screen, as a player does who will not play again at once.
    void ReturnToLobby() {
        driver.Click(driver.Wait("BtnLobby", 10));
        WaitForScene("GameLogin", 5);
    }
};
