/*
 * On the lobby scene's start, chooses between the adverts of a run's first load and those of a
 * return, then opens the "gamelogin" screen. A return may also reconnect the player.
 */
#include "lobby/home/GameLogin.h"

#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/player/PlayerDataManager.h"
#include "app/startup/RunForever.h"
#include "core/ports/Reporter.h"
#include "core/screens/UIManager.h"

void GameLogin::TryADBanner() {
    // Keeps the result, so a failed attempt is repeated at the next call.
    if (!lastBanndrr) lastBanndrr = AdMgrHelper::ShowBanner();
}

void GameLogin::Start() {
    // Reads and clears the flag in one step, so later loads take the other branch.
    if (std::exchange(RunForever::IsFirstGameLogin, false)) {
        Reporter::Event("scene_GameLogin1");
        AdMgrHelper::ShowAD(ConfigDyncmicClient::ins.EnableGameLoginAD);
    } else {
        WelcomeBack();
    }
    UIManager::Instance->ShowUI(UiType::Screen, "gamelogin");
}

void GameLogin::WelcomeBack() {
    const int kind = ConfigDyncmicClient::ins.BackToGameLoginAD;
    const Action showBanner = [] { AdMgrHelper::ShowBanner(); };
    AdMgrHelper::ShowAD(kind, {}, {}, {}, kind == ADKind::FullScreen ? showBanner : nullptr);
    if (!ServerGameConfig::ins.mConnect) PlayerDataManager::ins->ReConnectLogin(true);
}
