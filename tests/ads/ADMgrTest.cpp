/*
 * Drives the advert manager through configuration documents, loads, shows and reward requests. The
 * fixture turns the manager's events into words in `heard` and spied bridge calls into entries in
 * `calls`; tests compare these as whole sequences, so order and repeats count. Retries, banners
 * and reward requests are delayed, which is why tests move the clock with RunFor between an action
 * and its check.
 */
#include "AdsTest.h"
#include "ads/ADMgr.h"
#include "ads/adapters/AdapterClasses.h"
#include "ads/adapters/Adapters.h"
#include "app/startup/RunForever.h"
#include "engine/base/Strings.h"
#include "scenes/GameScenes.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using Type = EADSDKType;

class ADMgrTest : public AdsTest {
protected:
    ADMgrTest() {
        const auto note = [this](ADMgr::Event& event, std::string name) {
            event.Add(manager, [this, name] { heard += name + " "; });
        };
        note(manager->OnADLoadOk, "loaded");
        note(manager->OnADShow, "show");
        note(manager->OnADClicked, "click");
        note(manager->OnADComplete, "complete");
        note(manager->OnADSkiped, "skip");
        note(manager->OnADClose, "close");
    }

    /// Takes the place of a bridge method and notes its text and number arguments in `calls`.
    void Spy(std::string_view className, const std::string& method) {
        // A spied method only records, so a spied load gets no answer from the network. Arguments
        // that are neither text nor int are left out of the entry.
        Bridge::Register(className, method, {manager, [this, method](BridgeCall& call) {
                                                 std::string entry = method;
                                                 for (const BridgeValue& value : call.args) {
                                                     if (const auto* text = std::get_if<std::string>(&value))
                                                         entry += " " + *text;
                                                     if (const auto* number = std::get_if<int>(&value))
                                                         entry += " " + std::to_string(*number);
                                                 }
                                                 calls.push_back(entry);
                                             }});
    }

    std::string heard;
    std::vector<std::string> calls;
};

// The walk follows the document's order. UIManager is passed over without an object being made,
// GDTRewardADMgr is configured, and CSJRewardADMgr throws at ADLoad, which is a method but no
// setter. ATRewardADMgr comes after it and is not reached. What was set up before the bad section
// stays.
TEST_F(ADMgrTest, TheDocumentMakesOnlyListedClassesAndABadSectionEndsTheWalk) {
    manager->InitSDK("");
    EXPECT_THROW(manager->InitSDK(R"({"GADBanner": 5})"), std::invalid_argument);
    EXPECT_THROW(manager->InitSDK(R"({"UIManager": {}, "GDTRewardADMgr": {"SetPOSID": 7},
                                      "CSJRewardADMgr": {"ADLoad": "x"}, "ATRewardADMgr": {}})"),
                 std::invalid_argument);
    EXPECT_FALSE(engine::Scenes::Find("UIManager"));
    EXPECT_THAT(manager->mAllADType, ElementsAre(Type::GDTReward));
    // A number is taken as text: 7 becomes "7".
    EXPECT_EQ(GDTRewardADMgr::Instance()->ADUINT, "7");

    // After the failures a whole document is still accepted; the one after it adds nothing to the
    // list.
    manager->InitSDK(R"({"ATRewardADMgr": {}})");
    manager->InitSDK(R"({"ATInterADMgr": {}})");
    EXPECT_THAT(manager->mAllADType, ElementsAre(Type::GDTReward, Type::ATReward));
}

TEST_F(ADMgrTest, ABadSectionIsAnErrorThatNamesItAndStartsNoLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"CSJRewardADMgr": 5})", "CSJRewardADMgr is not an object"},
        {R"({"CSJRewardADMgr": {"SetPOSID": "a", "ADLoad": "x"}})", "CSJRewardADMgr has no setter ADLoad"},
        {R"({"CSJRewardADMgr": {"SetPOSID": null}})", "CSJRewardADMgr: SetPOSID takes a text, not null"},
        {R"({"ATRewardADMgr": {"SetAPPKEY": {"key": "k"}}})", "ATRewardADMgr: SetAPPKEY takes a text, not object"},
        {R"({"GDTRewardADMgr": {"SetPOSID": ["a", "b"]}})", "GDTRewardADMgr: SetPOSID takes a text, not array"},
    };
    PlugInFeatures();
    const auto keeper = Spawn<RunForever>();
    Spy(AdvertClass::kCSJ, "loadAd");
    for (const auto& [document, error] : cases) {
        SCOPED_TRACE(document);
        // A fresh capture for each document, so a line from an earlier case can't satisfy this
        // one.
        const LogCapture log;
        keeper->Apply(document);
        EXPECT_THAT(log.Lines(engine::LogLevel::Error), testing::Contains(testing::HasSubstr(error)));
    }
    // Gives a delayed load time to happen before the lists are checked. In the second case a valid
    // SetPOSID came before the bad setter, and still no type is listed.
    RunFor(1);
    EXPECT_THAT(manager->mAllADType, ElementsAre());
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(ADMgrTest, EachNetworkGetsItsOwnArguments) {
    for (const auto name : {AdvertClass::kCSJ, AdvertClass::kGDT, AdvertClass::kVistaAd, AdvertClass::kAT}) {
        for (const char* method :
             {"bind", "loadAd", "loadFullScreenAd", "loadRewardAd", "adLoadBannerAd", "loadInter"}) {
            Spy(name, method);
        }
    }
    manager->InitSDK(R"({"CSJRewardADMgr": {"SetAPPKEY": "k", "SetPOSID": "a,b"},
                         "CSJFullscreenADMgr": {"SetAPPKEY": "k", "SetPOSID": "c"},
                         "GDTRewardADMgr": {"SetAPPKEY": "k", "SetPOSID": "d"},
                         "VistaAdBannerADMgr": {"SetAPPKEY": "k", "SetPOSID": "e,f"},
                         "ATInterADMgr": {"SetAPPKEY": "k", "SetAPPID": "id", "SetPOSID": "g"}})");
    Step();
    // Takes the binds and empties `calls`, so the next check sees loads alone. The AT section
    // accounts for the last two entries; its id precedes the key although the document sets the
    // key first.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("bind k 星野集结", "bind k 晨曦工坊", "bind k TEST", "bind k", "bind id k", "bind id k"));
    // CSJ loads the first entry of "a,b" by itself, while the Vista banner passes "e,f" on whole.
    manager->LoadADAutoAll();
    EXPECT_THAT(calls, ElementsAre("loadAd a 2 2", "loadFullScreenAd c 2", "loadRewardAd d 4", "adLoadBannerAd e,f",
                                   "loadInter g"));
}

TEST_F(ADMgrTest, FailedLoadsTryEachPlacementOnceAndABannerThenShowsItself) {
    manager->InitSDK(R"({"GDTRewardADMgr": {"SetPOSID": "a,b,c"}, "GDTBannerADMgr": {"SetPOSID": "a,b"}})");
    Spy(AdvertClass::kGDT, "loadRewardAd");
    // Three failures and a completion are four events but give three loads: b, c, then round to a.
    for (int failures = 0; failures < 3; ++failures) manager->TriggerADLoadFail(Type::GDTReward, "");
    manager->TriggerADComplete(Type::GDTReward, "");
    EXPECT_THAT(calls, ElementsAre("loadRewardAd b UUID", "loadRewardAd c UUID", "loadRewardAd a UUID"));

    // The banner appears by itself between 0.2 and 0.4 seconds after the failure, with no show
    // call; ADForceClose removes it without a further step.
    manager->TriggerADLoadFail(Type::GDTBanner, "");
    RunFor(0.2);
    EXPECT_FALSE(Driver::FindShown("AdvertBanner"));
    RunFor(0.2);
    EXPECT_TRUE(Driver::FindShown("AdvertBanner"));
    manager->ADForceClose(Type::GDTBanner);
    EXPECT_FALSE(Driver::FindShown("AdvertBanner"));
}

TEST_F(ADMgrTest, ShowingByStyleLoadsAndTriesOnceMore) {
    manager->InitSDK(R"({"GDTInterADMgr": {}, "GDTRewardADMgr": {}})");
    // Nothing is loaded yet, so the call loads first. At 0.9 seconds only "loaded" has been heard;
    // by 1.1 seconds the second try has put the video on screen.
    manager->ADShowBase(EADStyle::RewardVideo);
    RunFor(0.9);
    EXPECT_EQ(heard, "loaded ");
    RunFor(0.2);
    Adverts::WatchToTheEnd(driver);

    // This time a video is ready from the last run, so the first try succeeds. Two seconds outlast
    // the retry delay, and after one close no second video may remain.
    manager->ADShowBase(EADStyle::RewardVideo);
    Reload();
    RunFor(2);
    Adverts::CloseEarly(driver);
    EXPECT_FALSE(Adverts::IsOnScreen()) << "a success cancels the retry";
}

// Samples at 0.75, 1.5 and 2.25 seconds find 2, 1 and 0 requests left: one leaves in each window,
// not all together.
TEST_F(ADMgrTest, RewardRequestsArePacedAndDropped) {
    const auto listener = ADMgrListener::Instance();
    for (int i = 0; i < 3; ++i) listener->RequestReward(Type::CSJReward);
    for (const size_t left : {2, 1, 0}) {
        RunFor(0.75);
        EXPECT_EQ(listener->WaitingRequests(), left);
    }
}

// Each row is played twice on one adapter, first to the end and then closed early. The second play
// inherits the first one's state: GDTReward has no leading "loaded" there, because its next video
// was loaded before the first one closed.
TEST_F(ADMgrTest, EveryAdapterPlaysAgainstItsNetwork) {
    // The manager's events, and "reward" for a request, when an advert is watched and when one is closed at once.
    const std::tuple<Type, std::string, std::string> cases[] = {
        {Type::CSJNewInterstitial, "show complete close reward", "show complete close reward"},
        {Type::CSJFullscreen, "show complete close reward", "show complete close reward"},
        {Type::CSJReward, "show complete close reward", "show close"},
        {Type::CSJBanner, "loaded show close", "loaded show close"},
        {Type::CSJInterstitial, "loaded show complete loaded close", "show complete loaded close"},
        {Type::GDTReward, "loaded show complete loaded close", "show close"},
        {Type::GDTInter, "loaded show complete loaded close", "show close"},
        {Type::GDTBanner, "loaded show close", "loaded show close"},
        {Type::LGReward, "loaded show complete loaded close reward", "show close"},
        {Type::LGFullscreen, "loaded show complete loaded close reward", "show complete close loaded reward"},
        {Type::ADLatticeInter, "show complete close reward", "show close"},
        {Type::ADLatticeVideo, "show complete close reward", "show close"},
        {Type::ADLatticeBanner, "loaded show", "loaded show"},
        {Type::VistaAdInter, "show close", "show close"},
        {Type::VistaAdVideo, "show complete close reward", "show close"},
        {Type::VistaAdBanner, "show close", "show close"},
        {Type::VistaAdFull, "show close", "show skip close"},
        {Type::ATReward, "show complete close reward", "show close"},
        {Type::ATBanner, "show close", "show close"},
        {Type::ATInter, "show complete close reward", "show close"},
        {Type::ATSplash, "show complete close reward", "show close"},
    };
    const auto play = [&](Type type, bool toTheEnd) {
        RunFor(1); // The last reward request leaves the queue.
        heard.clear();
        manager->LoadADBySDKType(type);
        EXPECT_TRUE(manager->ShowADByADType(type));
        // Banners are not driven by the video helpers: they are left alone for 9 seconds, or
        // closed with a click after half a second.
        if (manager->GetADStyle(type) == EADStyle::Banner) {
            RunFor(toTheEnd ? 9 : 0.5);
            if (!toTheEnd) driver.Click("AdvertBannerClose");
            Step(2);
        } else {
            toTheEnd ? Adverts::WatchToTheEnd(driver) : Adverts::CloseEarly(driver);
        }
        return std::string(engine::Trim(heard + (ADMgrListener::Instance()->WaitingRequests() ? "reward" : "")));
    };
    for (const auto& [type, watched, closedEarly] : cases) {
        const AdapterClass& adapter = AdapterClassOf(type);
        SCOPED_TRACE(adapter.name);
        adapter.instance()->ADLoad("nobody");
        EXPECT_FALSE(adapter.instance()->HasCached()) << "before it is bound";
        // Doubled braces are fmt's escape: for CSJRewardADMgr the document is {"CSJRewardADMgr":
        // {}}, which binds the adapter with no setter called.
        manager->InitSDKByJsonConfig(fmt::format(R"({{"{}": {{}}}})", adapter.name));
        EXPECT_EQ(play(type, true), watched);
        EXPECT_EQ(play(type, false), closedEarly);
    }
}

} // namespace
