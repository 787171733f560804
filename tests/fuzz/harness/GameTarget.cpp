/*
 * Restarts the whole game for the targets that share one between inputs, and gives them their
 * moves in it: frames, presses and the ids of accounts. A launch into a match settles its plan in
 * `options` first and then goes through the plain relaunch, so both kinds start equally fresh.
 */
#include "fuzz/harness/GameTarget.h"

#include "app/config/ServerGameConfig.h"
#include "app/startup/RunForever.h"
#include "engine/widgets/Button.h"
#include "support/Lobby.h"

using namespace engine;

void GameTarget::Relaunch() {
    // The old client goes before `emplace` below replaces the data folder it was started on.
    client.reset();
    // What only the end of the process would forget.
    ServerGameConfig::ins = {};
    RunForever::VersionOut = false;
    options.dataFolder = data_.emplace().Path();
    EnterLobby();
    Lobby::Arrive(driver);
}

void GameTarget::RelaunchIntoAMatch() {
    const MatchPlan plans[] = {{.deal = "Sheriff,Duck,Star,Zavodar"},
                               {.deal = "Disguiser", .map = "planet", .mode = GameMode::Rariredo},
                               {.deal = "Duck", .map = "planet"},
                               {.deal = "Searcher", .mode = GameMode::Rariredo}};
    // The count outlives each game, so the fifth launch (4 % 4 = 0) takes the first plan again.
    const MatchPlan& plan = plans[matches_++ % std::size(plans)];
    options.deal = plan.deal;
    options.map = plan.map;
    options.idleBots = plan.idleBots;
    Relaunch();
    StartQuickMatch(plan.mode);
    WaitForPlay();
}

void GameTarget::PressSomething(Choices& choices) {
    auto buttons = Scenes::FindAllOfType<Button>();
    if (buttons.empty()) return;
    // Every button still gets its turn: with five of them and a draw of 3, the order is 3, 4, 0,
    // 1, 2.
    std::ranges::rotate(buttons, buttons.begin() + choices.Below(buttons.size()));
    for (const Ref<Button>& button : buttons) {
        try {
            return driver.Click(&button->Object());
        } catch (const std::runtime_error&) { // It is covered or disabled.
        }
    }
}

void GameTarget::Step(int frames) {
    for (int i = 0; i < frames; ++i) client->Step();
}

std::vector<int64_t> GameTarget::AccountsInSight() {
    // The player's own id comes first, so the list has an entry even outside a match.
    std::vector<int64_t> ids{PlayerDataManager::ins->roleData.AccountID};
    if (!GameController::Instance) return ids;
    for (const Ref<Actor>& actor : Game().allActors) {
        if (actor) ids.push_back(actor->AccountId());
    }
    return ids;
}
