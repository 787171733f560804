#pragma once

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "app/startup/RunForever.h"
#include "core/kit/Node.h"
#include "net/session/Init.h"
#include "net/session/LoginHelper.h"
#include "support/Adverts.h"
#include "support/Lobby.h"
#include "support/MatchTest.h"

/// A player in the lobby, on the first day of a month, about to use the shop or an activity.
class ShopTest : public MatchTest {
protected:
    static constexpr int kDay = 24 * 60 * 60;

    void SetUp() override { Relaunch(); }

    /// Quits, if the game is running, and starts it again that much later.
    void Relaunch(int seconds = 0) {
        Quit();
        *options.startTime += int64_t{1000} * seconds;
        EnterLobby();
        Lobby::Arrive(driver);
        if (!ServerGameConfig::ins.mLogin) throw std::runtime_error("The game did not log in");
    }

    /// Also forgets what a real restart would: this process's statics say that it has logged in and seen the lobby.
    void Quit() {
        if (client) LoginHelper::ins.Dispose();
        client.reset();
        ServerGameConfig::ins = {};
        Model::Init::m_init = false;
        RunForever::IsFirstGameLogin = true;
    }

    /// Presses a button that plays a video, watches that to its end, and leaves the next one time to load.
    void Watch(std::string_view button) {
        driver.Click(button);
        Adverts::WatchToTheEnd(driver);
        driver.Run(2);
    }

    /// The same, but the lobby is replaced while the video plays.
    void WatchAcrossScenes(std::string_view button) {
        driver.Click(button);
        driver.Run(1);
        Lobby::Reload(driver);
        Adverts::WatchToTheEnd(driver);
        driver.Run(2);
    }

    /// Waits for a prize to be revealed, takes it, and answers the texts that came with it.
    std::string TakePrize(const std::string& snapshot = {}) {
        const auto reveal = driver.Wait("Gain")->Parent();
        driver.Run(0.4);
        if (!snapshot.empty()) Snapshot(snapshot);
        const std::string text = Driver::TextOf(reveal->Name());
        driver.Click("Gain");
        return text;
    }

    static bool Owns(const std::string& name, EquipType type) { return LocalDB::GetEquipUnlockState(name, type); }
    static std::string Worn(EquipType type) { return LocalDB::GetSelectEquip(type); }
    static std::string Tip() { return Driver::TextOf("Tip"); }
    static ConfigDyncmicClient& Config() { return ConfigDyncmicClient::ins; }
    static XGlobal& Tables() { return *XGlobal::Instance; }
};
