#include "net/session/BattleServerHelper.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

namespace {

/// The game as a player starts it: in real time, with its server on a thread. Mainly for ThreadSanitizer.
class OwnServer : public PlayTest {
protected:
    OwnServer() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        options.driven = false;
        options.screenSize = {320, 180};
    }
};

TEST_F(OwnServer, ServesAMatchFromItsThread) {
    EnterLobby();
    Lobby::Arrive(driver);
    Lobby::PressClassic(driver);
    EXPECT_TRUE(driver.RunUntil([] { return BattleServerHelper::ins.mLogin; }));
    WaitForScene("SampleScene");
    driver.Run(0.5);
}

} // namespace
