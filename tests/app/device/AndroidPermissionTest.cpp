/*
 * Puts the permission component and the device tools on a bridge the tests control: WaryPhone
 * answers the permission check from a flag, counts the requests and records what it hears on the
 * bus.
 */
#include "app/device/AndroidPermission.h"
#include "app/device/BpAndroidTools.h"
#include "core/bus/MsgFacade.h"
#include "platform/device/DeviceStandIn.h"
#include "support/RuntimeTest.h"

namespace {

/// A phone whose owner has not answered yet, and an ear on the bus.
struct WaryPhone : Component, MsgRegister {
    void Awake() override {
        MsgFacade::Register(this);
        Bridge::Register(Bridge::kActivity, "checkSelfPermission",
                         {this, [this](BridgeCall& call) { call.result = granted ? 0 : -1; }});
        Bridge::Register(Bridge::kActivity, "requestPermissions", {this, [this] { ++requests; }});
    }
    void HandMsg(MsgType msg, const Payload&) override { heard.push_back(msg); }

    bool granted = false;
    int requests = 0;
    std::vector<MsgType> heard;
};

using Permissions = RuntimeTest;

} // namespace

TEST_F(Permissions, AreAskedForEveryFiveSecondsAndTheGrantLoadsProgressOnce) {
    const auto phone = Spawn<WaryPhone>();
    Spawn<AndroidPermission>();
    RunFor(11);
    // Requests at about 0, 5 and 10 seconds fit into eleven; the next would be due at 15.
    EXPECT_EQ(phone->requests, 3);
    EXPECT_THAT(phone->heard, testing::IsEmpty());

    phone->granted = true;
    RunFor(11);
    EXPECT_EQ(phone->requests, 3);
    // Eleven seconds leave room for further checks, so a second broadcast would show as repeated
    // entries.
    EXPECT_THAT(phone->heard, testing::ElementsAre(MsgType::ChangePlayerName, MsgType::GoldBuy, MsgType::CouponNum,
                                                   MsgType::FlushTaskAndRound));
}

TEST_F(Permissions, TheDeviceToolsFallBackWhenThePhoneFails) {
    Spawn<WaryPhone>();
    const auto device = Spawn<DeviceStandIn>();
    const auto tools = Spawn<BpAndroidTools>();
    EXPECT_GT(tools->getAndroidSDKInt(), 0);
    device->RemoveNow();
    EXPECT_EQ(tools->getAndroidSDKInt(), 0);
    EXPECT_EQ(tools->getDeviceId(), "test-device");
}
