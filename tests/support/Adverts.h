#pragma once

#include "programs/client/Driver.h"

/// Playing the advert that the game has just asked for, through its card's own controls.
namespace Adverts {

inline bool IsOnScreen() {
    return static_cast<bool>(Driver::FindShown("AdvertCard"));
}

/// Presses one of the card's buttons as soon as it is there, and lets the game hear of it.
inline void Leave(Driver& driver, std::string_view button) {
    driver.Wait("AdvertCard", 2);
    driver.Run(0.4); // It pops in.
    driver.Click(driver.Wait(button, 10));
    driver.Run(0.1);
}

/// About six seconds pass.
inline void WatchToTheEnd(Driver& driver) {
    Leave(driver, "AdvertDone");
}

inline void CloseEarly(Driver& driver) {
    Leave(driver, "AdvertClose");
}

} // namespace Adverts
