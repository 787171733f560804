/*
 * Keeps the one shared record of connection, room and match, `ins`, and the few operations on it.
 * Other code reads and writes its fields directly. `Update` has to run once a frame for the
 * countdowns to be right.
 */
#include "app/config/ServerGameConfig.h"

#include <algorithm>

#include "app/player/PlayerDataManager.h"
#include "engine/Application.h"
#include "engine/scene/FirstValues.h"
#include "engine/time/Time.h"
#include "protocol/MatchEnums.h"

ServerGameConfig ServerGameConfig::ins;

namespace {

const engine::FirstValues firsts{engine::Lifetime::Runtime, ServerGameConfig::ins};

} // namespace

bool ServerGameConfig::IsCustomGameAndMaster() {
    return ins.CreateGameMode == kCreatedAsCustomRoom && ins.GameMaster == PlayerDataManager::ins->roleData.AccountID;
}

bool ServerGameConfig::ExistInviteList(int64_t accountId) const {
    return std::ranges::count(mInviteList, accountId) > 0;
}

// Also left alone are the two countdowns, `mAgainMatchGame` and `mParams`.
void ServerGameConfig::ExitGame() {
    mHostUserId = -1;
    mPlayerNum = 0;
    mGameOver = false;
    mServerGameState = -1;
    mServerGameLoadOK = false;
    mReadGame = false;
    mLoadGame = false;
    ClearInviteList();
}

void ServerGameConfig::setRandomSeed(int seedId) const {
    // Added in 64 bits, as an int sum could overflow; the cast then wraps, so 2147483647 + 1 seeds
    // with -2147483648.
    engine::Random().Seed(static_cast<int32_t>(int64_t{seedId} + mSeed));
}

void ServerGameConfig::Update() {
    for (float* countdown : {&mRecruitTime, &mNewPlayerTime}) {
        // Stops at exactly 0: with 0.01 s left, a frame of 0.02 s gives 0, not -0.01.
        if (*countdown > 0) *countdown = std::max(*countdown - engine::Time::RealDelta(), 0.0f);
    }
}
