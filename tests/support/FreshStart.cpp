// The game keeps some state in statics, which a player's process starts with once. Every test here begins as that
// process would, so that the tests of one program may run in one process as well as each in its own.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/config/DevConfig.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/startup/RunForever.h"
#include "core/time/LogicTime.h"
#include "core/util/Util.h"
#include "core/util/UtilDebug.h"
#include "lobby/activity/BaseActivity.h"
#include "lobby/idle/DataCount.h"
#include "match/controller/GameController.h"
#include "match/meeting/KickPlayer.h"
#include "net/session/BattleServerHelper.h"
#include "net/session/GlobalDefine.h"
#include "net/session/HeartBeatComponent.h"
#include "net/session/Init.h"
#include "net/session/LoginHelper.h"
#include "platform/adverts/AdvertStandIn.h"
#include "social/menus/MenuUI.h"
#include "tasks/cameras/UIMonitoring.h"

namespace {

/// Puts each value back as the program began with it.
class Firsts {
public:
    // Copies the value at the time of the call and holds on to the variable by reference, so only
    // variables that live as long as the program belong here. The copy is the type's own: for a
    // pointer, the pointer is put back, but not what it points to.
    template <class T>
    void Keep(T& value) {
        restores_.emplace_back([&value, first = value] { value = first; });
    }
    // Assigns from the stored copies without using them up, so it can run before every test.
    void Restore() const {
        for (const auto& restore : restores_) restore();
    }

private:
    // Wrapping each assignment in a function without arguments lets one list hold values of
    // different types.
    std::vector<std::function<void()>> restores_;
};

// Takes the copies once, before the first test, and puts them back before each one. A static that
// is missing from the list carries its value from one test into the next, so new mutable state
// needs a Keep of its own.
class FreshStart : public testing::EmptyTestEventListener {
    // By now every static has been made.
    void OnTestProgramStart(const testing::UnitTest&) override {
        firsts_.Keep(Logic::Utils::ServerTime);
        firsts_.Keep(Logic::Utils::ServerTimeDelta);
        firsts_.Keep(ClientStaticConfig::Instance);
        firsts_.Keep(Model::Init::m_init);
        firsts_.Keep(Model::DevConfig::Version);
        firsts_.Keep(ServerGameConfig::ins);
        firsts_.Keep(ConfigDyncmicClient::ins);
        firsts_.Keep(RunForever::IsFirstGameLogin);
        firsts_.Keep(RunForever::VersionOut);
        firsts_.Keep(RunForever::NetError);
        firsts_.Keep(XGlobal::isMaster);
        firsts_.Keep(XGlobal::CreateGameMode);
        firsts_.Keep(XGlobal::matchType);
        firsts_.Keep(XGlobal::gameState);
        firsts_.Keep(XGlobal::gameMode);
        firsts_.Keep(XGlobal::timeLine);
        firsts_.Keep(XGlobal::MaxMissionCount);
        firsts_.Keep(DevConfig::WillRebotClient);
        firsts_.Keep(DevConfig::IsEnableRecordShare);
        firsts_.Keep(DevConfig::IsChatOpen);
        firsts_.Keep(DevConfig::IsHotUpdateOpen);
        firsts_.Keep(DevConfig::ROIBattleTimes);
        firsts_.Keep(Model::DevConfig::DownloadSources);
        firsts_.Keep(Model::DevConfig::VersionCode);
        firsts_.Keep(Model::DevConfig::ChatType);
        firsts_.Keep(Model::DevConfig::EnableMicrophone);
        firsts_.Keep(Model::DevConfig::EnableVoice);
        firsts_.Keep(HeartBeatComponent::Ping);
        firsts_.Keep(ZORP::MenuUI::FirstEnter);
        firsts_.Keep(BaseActivity::getRewardQueue);
        firsts_.Keep(BaseActivity::action);
        firsts_.Keep(BaseActivity::BaseCount);
        firsts_.Keep(BaseActivity::BaseSort);
        firsts_.Keep(DataCount::CurrentGrade);
        firsts_.Keep(DataCount::MaxGrade);
        firsts_.Keep(DataCount::ShowSilver);
        firsts_.Keep(AdvertStandIn::failingLoads);
        firsts_.Keep(AdvertStandIn::failingShows);
        firsts_.Keep(UIMonitoring::UIMonitoringOn);
        firsts_.Keep(KickPlayer::actorKey);
        firsts_.Keep(GameController::VoteResult);
        firsts_.Keep(Util::RandomSeed);
        firsts_.Keep(Tessel::Util::UtilDebug::IsDebug);
        firsts_.Keep(AdMgrHelper::hadSwtichScene);
    }

    // GoogleTest calls this before it constructs the test's fixture, so values that a fixture sets
    // in its constructor are not overwritten.
    void OnTestStart(const testing::TestInfo&) override {
        // The two helpers are disposed of first, so that a kept value which Dispose might change
        // still ends up as it began.
        LoginHelper::ins.Dispose();
        BattleServerHelper::ins.Dispose();
        firsts_.Restore();
    }

    Firsts firsts_;
};

// The constant exists for the side effect of its initialiser, which adds the listener while
// statics are being made, before the tests run. GoogleTest's list of listeners owns the object and
// deletes it.
[[maybe_unused]] const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

} // namespace
