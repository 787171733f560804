/*
 * Checks the voice chat's host and its bridge in a runtime without a phone. `InitSDK` takes a JSON
 * document, picks the host's own section and passes each entry to a setter, and the results are
 * read from the shared config. One log capture spans the whole first test, so the key is looked
 * for in all that was logged.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "social/voice/GMESDKHost.h"
#include "social/voice/VoiceChatMgr.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using VoiceBackendTest = RuntimeTest;

TEST_F(VoiceBackendTest, ASectionReachesOnlyTheListedSettersAndTheKeyIsNeverLogged) {
    const LogCapture log;
    const auto host = Spawn<GMESDKHost>();
    const auto& config = ConfigDyncmicClient::ins;
    // The section belongs to another object, so the type stays as it was.
    host->InitSDK(R"({"VoiceChatMgr": {"SetType": "2"}})");
    EXPECT_EQ(config.ChatType, 0);

    // A type that is no number is logged and left out, and the other entries still take effect.
    host->InitSDK(R"({"GMESDKHost": {"SetAuthKey": "hushhush", "SetType": "many", "SetSDK": 1}})");
    EXPECT_EQ(config.ChatType, 0);
    EXPECT_EQ(config.ChatSdk, 1);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("chat SetType Err:")));

    // A call that isn't listed, an unknown setter and a document that breaks off are refused as a
    // whole. The good `SetType` next to `Play` isn't applied either. The messages must not quote
    // the key, even where the text stops in the middle of it.
    for (const char* document : {R"({"GMESDKHost": {"Play": "hushhush", "SetType": "2"}})",
                                 R"({"GMESDKHost": {"SetUrl": "x"}})", R"({"GMESDKHost": {"SetAuthKey": "hushhush)"}) {
        EXPECT_THAT([&] { host->InitSDK(document); },
                    testing::ThrowsMessage<std::invalid_argument>(Not(HasSubstr("hushhush"))));
    }
    EXPECT_EQ(config.ChatType, 0);
    EXPECT_THAT(
        [&] { host->InitSDK(R"({"GMESDKHost": {"SetAuthKey": ["hushhush"]}})"); },
        testing::ThrowsMessage<std::invalid_argument>(HasSubstr("GMESDKHost: SetAuthKey takes a text, not array")));

    host->EnterRoom("7", "1");
    Step(2);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("EnterRoom Failed")));
    EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("hushhush"))));
}

TEST_F(VoiceBackendTest, WithoutThePhoneTheBridgeDoesNothing) {
    const auto bridge = Spawn<VoiceChatMgr>();
    Step();
    bridge->EnterRoom("7", "1");
    EXPECT_FALSE(bridge->IsRoomEntered());
    EXPECT_EQ(bridge->GetMicLevel(), 0);
}

} // namespace
