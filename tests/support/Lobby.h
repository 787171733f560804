#pragma once

#include "app/player/PlayerDataManager.h"
#include "engine/scene/Scenes.h"
#include "programs/client/Driver.h"

/// A player's way through the lobby, for a `PlayTest`.
namespace Lobby {

/// Waits for the lobby screen and the login, after which a new player has a name.
inline void Arrive(Driver& driver) {
    driver.Wait("gamelogin");
    driver.RunUntil([] { return PlayerDataManager::ins->mInit; });
    driver.Run(0.5);
}

/// As after a match.
inline void Reload(Driver& driver) {
    engine::Scenes::Load("GameLogin");
    driver.Run(0.1);
    Arrive(driver);
}

/// Presses the Classic start, and goes on through the daily pass. During a search this cancels it.
inline void PressClassic(Driver& driver) {
    if (!Driver::FindShown("GataPass")) driver.Click("StartClassic");
    driver.Run(0.4);
    while (Driver::FindShown("ReceivePanel")) driver.Click("close_Btn"); // The pass pays for the day's videos.
    if (Driver::FindShown("GataPass")) driver.Click("GataPass/Panel/MatchBtn");
}

/// Creates a custom room, and waits in it until its players have gathered.
inline void CreateRoom(Driver& driver) {
    driver.Click("BTN_CREATE");
    driver.Run(0.5);
    driver.Click("Create");
    driver.Wait("RoomStart");
    driver.Run(1.5);
}

/// Presses the Rariredo start, and goes on through its page if it has one.
inline void PressRariredo(Driver& driver) {
    driver.Click("StartRariredo");
    driver.Run(0.4);
    if (Driver::FindShown("MatchRariredo")) driver.Click("MatchRariredo");
}

} // namespace Lobby
